struct ListNode* removeElements(struct ListNode* head, int val) {
    struct ListNode dummy = { .val = 0, .next = head }; // gives the head a predecessor too
    struct ListNode* node = &dummy;
    while (node->next != NULL) {
        if (node->next->val == val) {
            struct ListNode* removed = node->next;
            node->next = removed->next; // stay: the new node->next is unchecked
            free(removed);
        } else {
            node = node->next;
        }
    }
    return dummy.next;
}
