struct TreeNode* trimBST(struct TreeNode* root, int low, int high) {
    while (root && (root->val < low || root->val > high)) {
        root = root->val < low ? root->right : root->left;
    }
    if (!root) return NULL;
    // Left of a kept root everything is below high; only low can be broken there.
    for (struct TreeNode* node = root; node; node = node->left) {
        while (node->left && node->left->val < low) node->left = node->left->right;
    }
    // Right of it, only high can be broken.
    for (struct TreeNode* node = root; node; node = node->right) {
        while (node->right && node->right->val > high) node->right = node->right->left;
    }
    // Spliced-out nodes are left alone: the caller owns the tree's memory.
    return root;
}
