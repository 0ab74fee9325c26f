struct TreeNode* deleteNode(struct TreeNode* root, int key) {
    // link points at the field that holds the current node, so the root needs no special case.
    struct TreeNode** link = &root;
    while (*link != NULL && (*link)->val != key) {
        link = key < (*link)->val ? &(*link)->left : &(*link)->right;
    }
    if (*link == NULL) return root;
    struct TreeNode* node = *link;
    if (node->left != NULL && node->right != NULL) {
        // The successor is the leftmost node on the right; it has no left child.
        struct TreeNode** successorLink = &node->right;
        while ((*successorLink)->left != NULL) successorLink = &(*successorLink)->left;
        node->val = (*successorLink)->val;
        link = successorLink;
        node = *link;
    }
    // The unlinked node stays allocated: its memory belongs to whoever built the tree.
    *link = node->left != NULL ? node->left : node->right;
    return root;
}
