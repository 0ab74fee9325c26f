static int maxInt(int a, int b) { return a > b ? a : b; }

int maxPathSum(struct TreeNode* root) {
    // The tree has at most 3 * 10^4 nodes.
    int capacity = 30000;
    struct TreeNode** order = malloc(capacity * sizeof *order);
    int* leftAt = malloc(capacity * sizeof *leftAt);   // index of the left child in order, or -1
    int* rightAt = malloc(capacity * sizeof *rightAt); // index of the right child in order, or -1
    int* gain = malloc(capacity * sizeof *gain);
    int n = 0;
    order[n++] = root;
    for (int i = 0; i < n; i++) {
        leftAt[i] = rightAt[i] = -1;
        if (order[i]->left) { leftAt[i] = n; order[n++] = order[i]->left; }
        if (order[i]->right) { rightAt[i] = n; order[n++] = order[i]->right; }
    }
    int best = root->val;
    // Backwards, every child is handled before its parent.
    for (int i = n - 1; i >= 0; i--) {
        int left = leftAt[i] < 0 ? 0 : gain[leftAt[i]];
        int right = rightAt[i] < 0 ? 0 : gain[rightAt[i]];
        best = maxInt(best, order[i]->val + left + right); // the best path turning here
        gain[i] = maxInt(0, order[i]->val + maxInt(left, right));
    }
    free(order);
    free(leftAt);
    free(rightAt);
    free(gain);
    return best;
}
