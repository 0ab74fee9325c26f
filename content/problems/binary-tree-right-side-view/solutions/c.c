static void visit(struct TreeNode* node, int depth, int* view, int* count) {
    if (node == NULL) return;
    // The right side is walked first, so the first node at a new depth is the visible one.
    if (depth == *count) view[(*count)++] = node->val;
    visit(node->right, depth + 1, view, count);
    visit(node->left, depth + 1, view, count);
}

int* rightSideView(struct TreeNode* root, int* returnSize) {
    // The statement allows at most 100 nodes, so there are at most 100 levels.
    int* view = malloc(sizeof(int) * 100);
    *returnSize = 0;
    visit(root, 0, view, returnSize);
    return view;
}
