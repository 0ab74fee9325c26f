// 64-bit: one path of ten digits already passes INT_MAX.
static long long total(struct TreeNode* node, long long prefix) {
    if (node == NULL) return 0;
    long long number = prefix * 10 + node->val;
    if (node->left == NULL && node->right == NULL) return number;
    return total(node->left, number) + total(node->right, number);
}

long long sumNumbers(struct TreeNode* root) {
    return total(root, 0);
}
