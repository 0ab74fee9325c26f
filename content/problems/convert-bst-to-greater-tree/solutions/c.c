struct TreeNode* convertBST(struct TreeNode* root) {
    int total = 0;
    struct TreeNode* node = root;
    while (node) {
        if (!node->right) {
            total += node->val;
            node->val = total;
            node = node->left;
            continue;
        }
        // The smallest node on the right is visited just before this one.
        struct TreeNode* succ = node->right;
        while (succ->left && succ->left != node) succ = succ->left;
        if (!succ->left) {
            // First visit: leave a way back, then walk the larger values.
            succ->left = node;
            node = node->right;
        } else {
            // Came back along the thread: the larger values are all counted.
            succ->left = NULL;
            total += node->val;
            node->val = total;
            node = node->left;
        }
    }
    return root;
}
