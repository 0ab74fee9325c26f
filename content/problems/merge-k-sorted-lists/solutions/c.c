static struct ListNode* mergeTwo(struct ListNode* a, struct ListNode* b) {
    struct ListNode dummy = { .val = 0, .next = NULL };
    struct ListNode* tail = &dummy;
    while (a != NULL && b != NULL) {
        if (a->val <= b->val) {
            tail->next = a;
            a = a->next;
        } else {
            tail->next = b;
            b = b->next;
        }
        tail = tail->next;
    }
    tail->next = a != NULL ? a : b; // the rest of the other list is already sorted
    return dummy.next;
}

struct ListNode* mergeKLists(struct ListNode** lists, int listsSize) {
    if (listsSize == 0) return NULL;
    // Work on a copy of the heads so the caller's array stays as it was.
    struct ListNode** round = malloc(sizeof(struct ListNode*) * listsSize);
    memcpy(round, lists, sizeof(struct ListNode*) * listsSize);
    // Each round merges neighbours in pairs and halves the number of lists.
    int count = listsSize;
    while (count > 1) {
        int merged = 0;
        for (int i = 0; i < count; i += 2) {
            struct ListNode* other = i + 1 < count ? round[i + 1] : NULL;
            round[merged++] = mergeTwo(round[i], other);
        }
        count = merged;
    }
    struct ListNode* result = round[0];
    free(round);
    return result;
}
