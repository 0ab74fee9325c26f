bool isSymmetric(struct TreeNode* root) {
    // At most 1000 nodes: every agreeing pair adds one net entry, so 1001 slots suffice.
    struct TreeNode** first = malloc(1001 * sizeof(struct TreeNode*));
    struct TreeNode** second = malloc(1001 * sizeof(struct TreeNode*));
    int top = 0;
    first[top] = root->left;
    second[top++] = root->right;
    bool symmetric = true;
    while (top > 0 && symmetric) {
        top--;
        struct TreeNode* a = first[top];
        struct TreeNode* b = second[top];
        if (a == NULL && b == NULL) continue;
        if (a == NULL || b == NULL || a->val != b->val) {
            symmetric = false;
            continue;
        }
        // Outer children against each other, inner children against each other.
        first[top] = a->left;
        second[top++] = b->right;
        first[top] = a->right;
        second[top++] = b->left;
    }
    free(first);
    free(second);
    return symmetric;
}
