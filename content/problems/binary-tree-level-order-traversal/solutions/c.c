int** levelOrder(struct TreeNode* root, int* returnSize, int** returnColumnSizes) {
    // The statement allows at most 2000 nodes, so there are at most 2000 levels.
    enum { MAX_NODES = 2000 };
    int** levels = malloc(sizeof(int*) * MAX_NODES);
    *returnColumnSizes = malloc(sizeof(int) * MAX_NODES);
    *returnSize = 0;
    struct TreeNode** queue = malloc(sizeof(struct TreeNode*) * MAX_NODES);
    int head = 0, tail = 0;
    if (root != NULL) queue[tail++] = root;
    while (head < tail) {
        // The queue holds exactly one level when the round starts.
        int size = tail - head;
        int* level = malloc(sizeof(int) * size);
        for (int i = 0; i < size; i++) {
            struct TreeNode* node = queue[head++];
            level[i] = node->val;
            if (node->left != NULL) queue[tail++] = node->left;
            if (node->right != NULL) queue[tail++] = node->right;
        }
        levels[*returnSize] = level;
        (*returnColumnSizes)[*returnSize] = size;
        (*returnSize)++;
    }
    free(queue);
    return levels;
}
