struct ListNode* reverseList(struct ListNode* head) {
    struct ListNode* prev = NULL;
    struct ListNode* curr = head;
    while (curr != NULL) {
        struct ListNode* next = curr->next; // save the rest before the link is turned
        curr->next = prev;
        prev = curr;
        curr = next;
    }
    return prev;
}
