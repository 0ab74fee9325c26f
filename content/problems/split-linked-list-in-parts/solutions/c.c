// Cuts the list into k consecutive parts: n / k nodes each, plus one for the first n % k parts, so
// 10 nodes in 3 parts give 4, 3, 3. When n < k the trailing parts are NULL.
struct ListNode** splitListToParts(struct ListNode* head, int k, int* returnSize) {
    int n = 0;
    for (struct ListNode* node = head; node != NULL; node = node->next) n++;
    int base = n / k, extra = n % k;
    struct ListNode** parts = malloc(sizeof(struct ListNode*) * k);
    struct ListNode* node = head;
    for (int i = 0; i < k; i++) {
        parts[i] = node;
        int size = base + (i < extra ? 1 : 0);
        if (size == 0) continue;
        for (int step = 1; step < size; step++) node = node->next;
        // Cut after the part's last node and carry on with the rest.
        struct ListNode* rest = node->next;
        node->next = NULL;
        node = rest;
    }
    *returnSize = k;
    return parts;
}
