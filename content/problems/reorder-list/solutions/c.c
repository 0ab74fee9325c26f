static struct ListNode* reverse(struct ListNode* node) {
    struct ListNode* prev = NULL;
    while (node != NULL) {
        struct ListNode* next = node->next;
        node->next = prev;
        prev = node;
        node = next;
    }
    return prev;
}

void reorderList(struct ListNode* head) {
    // slow stops on the last node of the first half (the middle one for an odd length).
    struct ListNode* slow = head;
    struct ListNode* fast = head;
    while (fast->next != NULL && fast->next->next != NULL) {
        slow = slow->next;
        fast = fast->next->next;
    }

    struct ListNode* second = reverse(slow->next);
    slow->next = NULL; // cut, so the first half ends cleanly

    for (struct ListNode* first = head; second != NULL;) {
        struct ListNode* firstNext = first->next;
        struct ListNode* secondNext = second->next;
        first->next = second;
        second->next = firstNext;
        first = firstNext;
        second = secondNext;
    }
}
