struct TreeNode* invertTree(struct TreeNode* root) {
    if (root == NULL) return NULL;
    // The statement allows at most 100 nodes, so a fixed queue suffices.
    struct TreeNode* queue[100];
    int head = 0, tail = 0;
    queue[tail++] = root;
    while (head < tail) {
        struct TreeNode* node = queue[head++];
        // Swapping two pointers carries whole subtrees, so the order of the visits does not matter.
        struct TreeNode* left = node->left;
        node->left = node->right;
        node->right = left;
        if (node->left != NULL) queue[tail++] = node->left;
        if (node->right != NULL) queue[tail++] = node->right;
    }
    return root;
}
