static struct ListNode* reverse(struct ListNode* head) {
    struct ListNode* prev = NULL;
    while (head != NULL) {
        struct ListNode* next = head->next;
        head->next = prev;
        prev = head;
        head = next;
    }
    return prev;
}

bool isPalindrome(struct ListNode* head) {
    // slow stops on the last node of the first half (the middle one for an odd length).
    struct ListNode* slow = head;
    struct ListNode* fast = head;
    while (fast->next != NULL && fast->next->next != NULL) {
        slow = slow->next;
        fast = fast->next->next;
    }

    struct ListNode* back = reverse(slow->next);
    bool same = true;
    for (struct ListNode *front = head, *node = back; node != NULL; front = front->next, node = node->next) {
        if (front->val != node->val) {
            same = false;
            break;
        }
    }

    slow->next = reverse(back); // give the caller its list back unchanged
    return same;
}
