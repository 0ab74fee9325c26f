// Trees on lo..hi are stored at lo * (n + 2) + hi, built at most once each.
static struct TreeNode** build(int lo, int hi, int n, struct TreeNode*** memo, int* counts) {
    int key = lo * (n + 2) + hi;
    if (memo[key] != NULL) return memo[key];
    if (lo > hi) {
        // The empty range has one tree, the empty one.
        memo[key] = malloc(sizeof(struct TreeNode*));
        memo[key][0] = NULL;
        counts[key] = 1;
        return memo[key];
    }
    int total = 0;
    for (int root = lo; root <= hi; root++) {
        build(lo, root - 1, n, memo, counts);
        build(root + 1, hi, n, memo, counts);
        total += counts[lo * (n + 2) + root - 1] * counts[(root + 1) * (n + 2) + hi];
    }
    struct TreeNode** result = malloc(total * sizeof(struct TreeNode*));
    int k = 0;
    for (int root = lo; root <= hi; root++) {
        int leftKey = lo * (n + 2) + root - 1;
        int rightKey = (root + 1) * (n + 2) + hi;
        for (int a = 0; a < counts[leftKey]; a++) {
            for (int b = 0; b < counts[rightKey]; b++) {
                struct TreeNode* node = malloc(sizeof(struct TreeNode));
                node->val = root;
                node->left = memo[leftKey][a];
                node->right = memo[rightKey][b];
                result[k++] = node;
            }
        }
    }
    memo[key] = result;
    counts[key] = total;
    return result;
}

struct TreeNode** generateTrees(int n, int* returnSize) {
    int slots = (n + 2) * (n + 2);
    struct TreeNode*** memo = calloc(slots, sizeof(struct TreeNode**));
    int* counts = calloc(slots, sizeof(int));
    int fullKey = 1 * (n + 2) + n;
    struct TreeNode** result = build(1, n, n, memo, counts);
    *returnSize = counts[fullKey];
    // The other lists only held pointers; their nodes live on inside the result.
    for (int key = 0; key < slots; key++) {
        if (key != fullKey) free(memo[key]);
    }
    free(memo);
    free(counts);
    return result;
}
