struct TreeNode* lowestCommonAncestor(struct TreeNode* root, struct TreeNode* p, struct TreeNode* q) {
    int low = p->val < q->val ? p->val : q->val;
    int high = p->val < q->val ? q->val : p->val;
    struct TreeNode* node = root;
    while (node != NULL) {
        if (high < node->val) {
            node = node->left; // both are in the left subtree
        } else if (low > node->val) {
            node = node->right; // both are in the right subtree
        } else {
            return node; // node lies between them, or is one of them
        }
    }
    return NULL;
}
