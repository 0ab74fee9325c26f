// Adds two numbers stored as digit lists with the lowest digit first. It walks both lists together
// and appends one new node per column behind a dummy head.
struct ListNode* addTwoNumbers(struct ListNode* l1, struct ListNode* l2) {
    // The dummy lets the first digit be appended like any other; only dummy.next is returned.
    struct ListNode dummy = { .val = 0, .next = NULL };
    struct ListNode* tail = &dummy;
    int carry = 0;
    // A leftover carry adds one more digit even after both lists have ended.
    while (l1 != NULL || l2 != NULL || carry != 0) {
        int total = carry;
        if (l1 != NULL) {
            total += l1->val;
            l1 = l1->next;
        }
        if (l2 != NULL) {
            total += l2->val;
            l2 = l2->next;
        }
        struct ListNode* digit = malloc(sizeof(struct ListNode));
        digit->val = total % 10;
        digit->next = NULL;
        tail->next = digit;
        tail = digit;
        // For example, 9 + 9 + 1 = 19 gives digit 9 and carry 1.
        carry = total / 10;
    }
    return dummy.next;
}
