struct ListNode* reverseBetween(struct ListNode* head, int left, int right) {
    struct ListNode sentinel = {0, head};
    struct ListNode* before = &sentinel;
    for (int i = 0; i < left - 1; i++) before = before->next;
    struct ListNode* first = before->next;
    struct ListNode* prev = NULL;
    struct ListNode* curr = first;
    for (int i = 0; i <= right - left; i++) {
        struct ListNode* next = curr->next;
        curr->next = prev;
        prev = curr;
        curr = next;
    }
    // first is now the stretch's last node; prev is its new first.
    first->next = curr;
    before->next = prev;
    return sentinel.next;
}
