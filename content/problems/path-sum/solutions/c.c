bool hasPathSum(struct TreeNode* root, int targetSum) {
    if (root == NULL) return false;
    // At most 5000 nodes, each pushed once. Each entry: a node and what its route still has to cover.
    struct TreeNode** nodes = malloc(5000 * sizeof(struct TreeNode*));
    int* targets = malloc(5000 * sizeof(int));
    int top = 0;
    nodes[top] = root;
    targets[top++] = targetSum;
    bool found = false;
    while (top > 0 && !found) {
        top--;
        struct TreeNode* node = nodes[top];
        int remaining = targets[top] - node->val;
        if (node->left == NULL && node->right == NULL) {
            found = remaining == 0;
            continue;
        }
        if (node->right != NULL) {
            nodes[top] = node->right;
            targets[top++] = remaining;
        }
        if (node->left != NULL) {
            nodes[top] = node->left;
            targets[top++] = remaining;
        }
    }
    free(nodes);
    free(targets);
    return found;
}
