struct ListNode* removeNthFromEnd(struct ListNode* head, int n) {
    struct ListNode dummy = { .val = 0, .next = head };
    struct ListNode* lead = &dummy;
    struct ListNode* trail = &dummy;
    // With lead n + 1 nodes ahead, trail ends just before the node to remove.
    for (int step = 0; step <= n; step++) {
        lead = lead->next;
    }
    while (lead != NULL) {
        lead = lead->next;
        trail = trail->next;
    }
    struct ListNode* removed = trail->next;
    trail->next = removed->next;
    free(removed);
    return dummy.next;
}
