struct ListNode* deleteDuplicates(struct ListNode* head) {
    struct ListNode* node = head;
    while (node != NULL && node->next != NULL) {
        if (node->next->val == node->val) {
            struct ListNode* copy = node->next;
            node->next = copy->next; // the new successor may be a copy too
            free(copy);
        } else {
            node = node->next;
        }
    }
    return head;
}
