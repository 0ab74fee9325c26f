// Ends the run at node after n nodes and returns what followed them.
static struct ListNode* cut(struct ListNode* node, int n) {
    // If fewer than n nodes remain, node becomes NULL and nothing is cut, so a short final run
    // stays whole.
    for (int i = 1; i < n && node != NULL; i++) node = node->next;
    if (node == NULL) return NULL;
    struct ListNode* rest = node->next;
    node->next = NULL;
    return rest;
}

static struct ListNode* merge(struct ListNode* a, struct ListNode* b) {
    // The sentinel lets the first chosen node attach without a special case.
    struct ListNode sentinel = {0, NULL};
    struct ListNode* tail = &sentinel;
    while (a != NULL && b != NULL) {
        // Taking from a on ties keeps equal values in their original order.
        if (a->val <= b->val) {
            tail->next = a;
            a = a->next;
        } else {
            tail->next = b;
            b = b->next;
        }
        tail = tail->next;
    }
    tail->next = a != NULL ? a : b;
    return sentinel.next;
}

struct ListNode* sortList(struct ListNode* head) {
    int n = 0;
    for (struct ListNode* node = head; node != NULL; node = node->next) n++;
    // This sentinel holds the current head, since the first run's first node changes with every
    // pass.
    struct ListNode sentinel = {0, head};
    // Merge sorted runs of width 1, 2, 4, ... until one run holds every node.
    for (int width = 1; width < n; width *= 2) {
        struct ListNode* tail = &sentinel;
        struct ListNode* rest = sentinel.next;
        while (rest != NULL) {
            struct ListNode* left = rest;
            struct ListNode* right = cut(left, width);
            rest = cut(right, width);
            // Afterwards tail walks to the merged run's end so the next merged pair links after
            // it.
            tail->next = merge(left, right);
            while (tail->next != NULL) tail = tail->next;
        }
    }
    return sentinel.next;
}
