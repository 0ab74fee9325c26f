static struct TreeNode* build(const int* nums, int lo, int hi) {
    if (lo > hi) return NULL;
    // The middle of the window is the root; the halves differ in size by at most one.
    int mid = lo + (hi - lo) / 2;
    struct TreeNode* node = malloc(sizeof(struct TreeNode));
    node->val = nums[mid];
    node->left = build(nums, lo, mid - 1);
    node->right = build(nums, mid + 1, hi);
    return node;
}

struct TreeNode* sortedArrayToBST(int* nums, int numsSize) {
    return build(nums, 0, numsSize - 1);
}
