struct ListNode* insertionSortList(struct ListNode* head) {
    struct ListNode hand = {0, NULL}; // sentinel before the sorted nodes
    struct ListNode* deck = head;
    while (deck != NULL) {
        struct ListNode* node = deck;
        deck = deck->next;
        struct ListNode* spot = &hand;
        // Pass equal values too, so equal nodes keep their order.
        while (spot->next != NULL && spot->next->val <= node->val) spot = spot->next;
        node->next = spot->next;
        spot->next = node;
    }
    return hand.next;
}
