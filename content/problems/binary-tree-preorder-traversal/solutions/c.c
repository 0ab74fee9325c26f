/**
 * Note: The returned array must be malloced, assume caller calls free().
 */
int* preorderTraversal(struct TreeNode* root, int* returnSize) {
    // The statement allows at most 100 nodes, so fixed sizes suffice.
    int* values = malloc(100 * sizeof(int));
    struct TreeNode* stack[100];
    int top = 0;
    *returnSize = 0;
    if (root != NULL) stack[top++] = root;
    while (top > 0) {
        struct TreeNode* node = stack[--top];
        values[(*returnSize)++] = node->val;
        // Right goes in first so that left comes out first.
        if (node->right != NULL) stack[top++] = node->right;
        if (node->left != NULL) stack[top++] = node->left;
    }
    return values;
}
