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

int pairSum(struct ListNode* head) {
    struct ListNode* slow = head;
    struct ListNode* fast = head;
    while (fast != NULL) { // even length: slow ends on the first node of the second half
        slow = slow->next;
        fast = fast->next->next;
    }

    struct ListNode* back = reverse(slow);
    int best = 0;
    for (struct ListNode *front = head, *node = back; node != NULL; front = front->next, node = node->next) {
        int sum = front->val + node->val;
        if (sum > best) best = sum;
    }

    reverse(back); // give the caller its list back unchanged
    return best;
}
