bool isValidBST(struct TreeNode* root) {
    // Iterative inorder walk: the values must come out strictly increasing.
    int capacity = 64, top = 0;
    struct TreeNode** stack = malloc(capacity * sizeof(struct TreeNode*));
    long long previous = LLONG_MIN; // below every int, so the first value always passes
    bool valid = true;
    struct TreeNode* node = root;
    while (valid && (node != NULL || top > 0)) {
        while (node != NULL) {
            if (top == capacity) {
                capacity *= 2;
                stack = realloc(stack, capacity * sizeof(struct TreeNode*));
            }
            stack[top++] = node;
            node = node->left;
        }
        node = stack[--top];
        if (node->val <= previous) valid = false;
        previous = node->val;
        node = node->right;
    }
    free(stack);
    return valid;
}
