int findBottomLeftValue(struct TreeNode* root) {
    // The tree has at most 10^4 nodes, and each node enters the queue once.
    struct TreeNode** queue = malloc(10000 * sizeof(struct TreeNode*));
    int head = 0, tail = 0;
    queue[tail++] = root;
    struct TreeNode* node = root;
    while (head < tail) {
        node = queue[head++];
        // Right before left: each level leaves the queue from right to left.
        if (node->right) queue[tail++] = node->right;
        if (node->left) queue[tail++] = node->left;
    }
    free(queue);
    // The last node out is the leftmost of the deepest level.
    return node->val;
}
