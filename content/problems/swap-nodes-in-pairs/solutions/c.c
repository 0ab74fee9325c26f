struct ListNode* swapPairs(struct ListNode* head) {
    struct ListNode dummy = { .val = 0, .next = head };
    struct ListNode* prev = &dummy;
    while (prev->next != NULL && prev->next->next != NULL) {
        struct ListNode* first = prev->next;
        struct ListNode* second = first->next;
        // prev -> first -> second -> rest  becomes  prev -> second -> first -> rest
        first->next = second->next;
        second->next = first;
        prev->next = second;
        prev = first; // first now stands just before the next pair
    }
    return dummy.next;
}
