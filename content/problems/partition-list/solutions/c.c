struct ListNode* partition(struct ListNode* head, int x) {
    struct ListNode low = {0, NULL};
    struct ListNode high = {0, NULL}; // sentinels on the stack
    struct ListNode* lowTail = &low;
    struct ListNode* highTail = &high;
    for (struct ListNode* node = head; node != NULL; node = node->next) {
        if (node->val < x) {
            lowTail->next = node;
            lowTail = node;
        } else {
            highTail->next = node;
            highTail = node;
        }
    }
    highTail->next = NULL; // it may still point to a node of the low chain
    lowTail->next = high.next;
    return low.next;
}
