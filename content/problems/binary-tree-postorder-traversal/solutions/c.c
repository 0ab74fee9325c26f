/**
 * Note: The returned array must be malloced, assume caller calls free().
 */
int* postorderTraversal(struct TreeNode* root, int* returnSize) {
    // The statement allows at most 100 nodes, so fixed sizes suffice.
    int* values = malloc(100 * sizeof(int));
    struct TreeNode* stack[100];
    int top = 0;
    *returnSize = 0;
    struct TreeNode* node = root;
    struct TreeNode* last = NULL;
    while (node != NULL || top > 0) {
        while (node != NULL) {
            stack[top++] = node;
            node = node->left;
        }
        struct TreeNode* peek = stack[top - 1];
        // A right child equal to last means the right subtree is already written.
        if (peek->right != NULL && peek->right != last) {
            node = peek->right;
        } else {
            top--;
            values[(*returnSize)++] = peek->val;
            last = peek;
        }
    }
    return values;
}
