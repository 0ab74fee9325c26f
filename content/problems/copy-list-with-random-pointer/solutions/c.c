struct Node {
    int val;
    struct Node* next;
    struct Node* random;
};

struct Node* copyRandomList(struct Node* head) {
    if (head == NULL) return NULL;
    // 1. Thread each copy in right behind its original: A -> A' -> B -> B' ...
    for (struct Node* node = head; node != NULL; node = node->next->next) {
        struct Node* copy = malloc(sizeof(struct Node));
        copy->val = node->val;
        copy->random = NULL;
        copy->next = node->next;
        node->next = copy;
    }
    // 2. The copy of any node X is X->next, so a copy's random is X->random->next.
    for (struct Node* node = head; node != NULL; node = node->next->next) {
        if (node->random != NULL) node->next->random = node->random->next;
    }
    // 3. Take the two lists apart, restoring the original.
    struct Node* copyHead = head->next;
    for (struct Node* node = head; node != NULL; node = node->next) {
        struct Node* copy = node->next;
        node->next = copy->next;
        copy->next = copy->next != NULL ? copy->next->next : NULL;
    }
    return copyHead;
}
