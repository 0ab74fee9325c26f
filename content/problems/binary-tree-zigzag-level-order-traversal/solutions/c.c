// Collects tree values level by level and reverses every second level. A single queue keeps each
// node once, so each level is a contiguous slice of it. The queue, row and size arrays double when
// full, and the row and size arrays become the result.
int** zigzagLevelOrder(struct TreeNode* root, int* returnSize, int** returnColumnSizes) {
    // The queue holds every node once; each level is the slice [head, tail) of it.
    int capacity = 64, tail = 0, levels = 0, levelCapacity = 16;
    struct TreeNode** queue = malloc(capacity * sizeof(struct TreeNode*));
    int** rows = malloc(levelCapacity * sizeof(int*));
    int* sizes = malloc(levelCapacity * sizeof(int));
    if (root != NULL) queue[tail++] = root;
    int head = 0;
    bool forwards = true;
    while (head < tail) {
        // end is fixed before the loop, so children appended past it belong to the next level.
        int end = tail, m = end - head;
        int* row = malloc(m * sizeof(int));
        for (int i = 0; i < m; i++) {
            struct TreeNode* node = queue[head + i];
            // Backward levels fill their row from the end, so no separate reversal is needed. For
            // example, with m = 3 the first node lands at index 2.
            row[forwards ? i : m - 1 - i] = node->val;
            struct TreeNode* children[2] = {node->left, node->right};
            for (int c = 0; c < 2; c++) {
                if (children[c] == NULL) continue;
                if (tail == capacity) {
                    capacity *= 2;
                    queue = realloc(queue, capacity * sizeof(struct TreeNode*));
                }
                queue[tail++] = children[c];
            }
        }
        if (levels == levelCapacity) {
            levelCapacity *= 2;
            rows = realloc(rows, levelCapacity * sizeof(int*));
            sizes = realloc(sizes, levelCapacity * sizeof(int));
        }
        rows[levels] = row;
        sizes[levels++] = m;
        forwards = !forwards;
        head = end;
    }
    free(queue);
    *returnSize = levels;
    *returnColumnSizes = sizes;
    return rows;
}
