static void inorder(struct TreeNode* node, bool* hasPrevious, int* previous, int* best) {
    if (node == NULL) return;
    inorder(node->left, hasPrevious, previous, best);
    // Inorder visits values in increasing order, so only the previous one can be closest.
    if (*hasPrevious && node->val - *previous < *best) *best = node->val - *previous;
    *previous = node->val;
    *hasPrevious = true;
    inorder(node->right, hasPrevious, previous, best);
}

int minDiffInBST(struct TreeNode* root) {
    bool hasPrevious = false;
    int previous = 0;
    int best = INT_MAX;
    inorder(root, &hasPrevious, &previous, &best);
    return best;
}
