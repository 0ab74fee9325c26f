struct ListNode* reverseKGroup(struct ListNode* head, int k) {
    struct ListNode dummy = { .val = 0, .next = head };
    struct ListNode* groupPrev = &dummy;
    while (true) {
        struct ListNode* kth = groupPrev;
        for (int i = 0; i < k; i++) {
            kth = kth->next;
            if (kth == NULL) return dummy.next; // fewer than k nodes left: they keep their order
        }
        struct ListNode* groupNext = kth->next;
        struct ListNode* first = groupPrev->next;
        // Reverse the group onto groupNext, so its old first node points past the group.
        struct ListNode* prev = groupNext;
        struct ListNode* node = first;
        while (node != groupNext) {
            struct ListNode* next = node->next;
            node->next = prev;
            prev = node;
            node = next;
        }
        groupPrev->next = kth;
        groupPrev = first;
    }
}
