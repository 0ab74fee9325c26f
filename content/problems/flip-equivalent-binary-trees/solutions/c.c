static int value(struct TreeNode* node) {
    return node == NULL ? -1 : node->val;
}

bool flipEquiv(struct TreeNode* root1, struct TreeNode* root2) {
    // Each expanded pair uses one of at most 100 nodes and adds two pairs.
    int capacity = 2 * 100 + 2;
    struct TreeNode** first = malloc(capacity * sizeof(struct TreeNode*));
    struct TreeNode** second = malloc(capacity * sizeof(struct TreeNode*));
    int top = 0;
    first[top] = root1;
    second[top++] = root2;
    bool equivalent = true;
    while (top > 0) {
        top--;
        struct TreeNode* a = first[top];
        struct TreeNode* b = second[top];
        if (a == NULL && b == NULL) continue;
        if (a == NULL || b == NULL || a->val != b->val) {
            equivalent = false;
            break;
        }
        // Distinct values leave only one way to pair the children.
        bool straight = value(a->left) == value(b->left);
        first[top] = a->left;
        second[top++] = straight ? b->left : b->right;
        first[top] = a->right;
        second[top++] = straight ? b->right : b->left;
    }
    free(first);
    free(second);
    return equivalent;
}
