struct ListNode* swapNodes(struct ListNode* head, int k) {
    struct ListNode* front = head;
    for (int i = 0; i < k - 1; i++) front = front->next;
    // back trails the runner by k - 1 nodes, so it stops k from the end.
    struct ListNode* runner = front;
    struct ListNode* back = head;
    while (runner->next != NULL) {
        runner = runner->next;
        back = back->next;
    }
    int value = front->val;
    front->val = back->val;
    back->val = value;
    return head;
}
