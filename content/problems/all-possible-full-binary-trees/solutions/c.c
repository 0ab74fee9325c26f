struct TreeNode** allPossibleFBT(int n, int* returnSize) {
    *returnSize = 0;
    if (n % 2 == 0) return malloc(sizeof(struct TreeNode*));

    // Count the trees of each size first so every list can be allocated exactly.
    int* count = calloc(n + 1, sizeof(int));
    struct TreeNode*** trees = calloc(n + 1, sizeof(struct TreeNode**));
    count[1] = 1;
    for (int m = 3; m <= n; m += 2) {
        for (int leftSize = 1; leftSize < m - 1; leftSize += 2) count[m] += count[leftSize] * count[m - 1 - leftSize];
    }

    trees[1] = malloc(sizeof(struct TreeNode*));
    trees[1][0] = calloc(1, sizeof(struct TreeNode));
    for (int m = 3; m <= n; m += 2) {
        trees[m] = malloc(count[m] * sizeof(struct TreeNode*));
        int k = 0;
        // Both subtrees are full, so both sizes are odd and add up to m - 1; they are shared, not copied.
        for (int leftSize = 1; leftSize < m - 1; leftSize += 2) {
            int rightSize = m - 1 - leftSize;
            for (int a = 0; a < count[leftSize]; a++) {
                for (int b = 0; b < count[rightSize]; b++) {
                    struct TreeNode* root = malloc(sizeof(struct TreeNode));
                    root->val = 0;
                    root->left = trees[leftSize][a];
                    root->right = trees[rightSize][b];
                    trees[m][k++] = root;
                }
            }
        }
    }

    struct TreeNode** result = trees[n];
    *returnSize = count[n];
    // The smaller lists are no longer needed; their nodes live on inside the result.
    for (int m = 1; m < n; m += 2) free(trees[m]);
    free(trees);
    free(count);
    return result;
}
