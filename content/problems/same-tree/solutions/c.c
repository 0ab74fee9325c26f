bool isSameTree(struct TreeNode* p, struct TreeNode* q) {
    // Each tree has at most 100 nodes, so the stack never holds more than 2 * 100 + 1 pairs.
    struct TreeNode* first[201];
    struct TreeNode* second[201];
    int top = 0;
    first[top] = p;
    second[top++] = q;
    while (top > 0) {
        top--;
        struct TreeNode* a = first[top];
        struct TreeNode* b = second[top];
        if (a == NULL && b == NULL) continue;
        if (a == NULL || b == NULL || a->val != b->val) return false;
        // Children are always paired with the child on the same side.
        first[top] = a->right;
        second[top++] = b->right;
        first[top] = a->left;
        second[top++] = b->left;
    }
    return true;
}
