struct TreeNode* insertIntoBST(struct TreeNode* root, int val) {
    // Follow a pointer to the link itself, so the empty tree needs no special case.
    struct TreeNode** link = &root;
    while (*link != NULL) {
        link = val < (*link)->val ? &(*link)->left : &(*link)->right;
    }
    struct TreeNode* leaf = malloc(sizeof(struct TreeNode));
    leaf->val = val;
    leaf->left = NULL;
    leaf->right = NULL;
    *link = leaf;
    return root;
}
