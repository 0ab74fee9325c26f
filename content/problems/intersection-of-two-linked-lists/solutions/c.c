struct ListNode* getIntersectionNode(struct ListNode* headA, struct ListNode* headB) {
    struct ListNode* a = headA;
    struct ListNode* b = headB;
    // Both walks cover A's part, B's part and the shared part, so they arrive together.
    while (a != b) {
        a = a != NULL ? a->next : headB;
        b = b != NULL ? b->next : headA;
    }
    return a;
}
