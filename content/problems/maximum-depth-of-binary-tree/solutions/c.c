int maxDepth(struct TreeNode* root) {
    if (root == NULL) return 0;
    // The statement allows at most 10^4 nodes; each enters the queue once.
    struct TreeNode** queue = malloc(10000 * sizeof(struct TreeNode*));
    int head = 0, tail = 0, depth = 0;
    queue[tail++] = root;
    while (head < tail) {
        depth++;
        // The nodes between head and levelEnd form exactly one level.
        int levelEnd = tail;
        while (head < levelEnd) {
            struct TreeNode* node = queue[head++];
            if (node->left != NULL) queue[tail++] = node->left;
            if (node->right != NULL) queue[tail++] = node->right;
        }
    }
    free(queue);
    return depth;
}
