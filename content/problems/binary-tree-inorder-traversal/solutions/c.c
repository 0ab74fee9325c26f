/**
 * Note: The returned array must be malloced, assume caller calls free().
 */
int* inorderTraversal(struct TreeNode* root, int* returnSize) {
    // The statement allows at most 100 nodes, so fixed sizes suffice.
    int* values = malloc(100 * sizeof(int));
    struct TreeNode* stack[100];
    int top = 0;
    *returnSize = 0;
    struct TreeNode* node = root;
    while (node != NULL || top > 0) {
        // Dive left; every node passed still owes its value and right subtree.
        while (node != NULL) {
            stack[top++] = node;
            node = node->left;
        }
        node = stack[--top];
        values[(*returnSize)++] = node->val;
        node = node->right;
    }
    return values;
}
