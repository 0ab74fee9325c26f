struct TreeNode* mergeTrees(struct TreeNode* root1, struct TreeNode* root2) {
    if (root1 == NULL) return root2;
    if (root2 == NULL) return root1;
    // root1 becomes the result; every pair on the stack overlaps in both trees.
    // Each tree has at most 2000 nodes, so at most 2000 pairs are ever pushed.
    struct TreeNode** first = malloc(2000 * sizeof(struct TreeNode*));
    struct TreeNode** second = malloc(2000 * sizeof(struct TreeNode*));
    int top = 0;
    first[top] = root1;
    second[top++] = root2;
    while (top > 0) {
        top--;
        struct TreeNode* a = first[top];
        struct TreeNode* b = second[top];
        a->val += b->val;
        if (a->left == NULL) {
            a->left = b->left; // hook in root2's side whole (or keep it empty)
        } else if (b->left != NULL) {
            first[top] = a->left;
            second[top++] = b->left;
        }
        if (a->right == NULL) {
            a->right = b->right;
        } else if (b->right != NULL) {
            first[top] = a->right;
            second[top++] = b->right;
        }
    }
    free(first);
    free(second);
    return root1;
}
