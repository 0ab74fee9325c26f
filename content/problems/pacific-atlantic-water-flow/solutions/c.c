/* Marks in reached[] every square whose water can run down to one of the starting squares. */
static void climb(int** heights, int rows, int cols, int* queue, int tail, bool* reached) {
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    for (int i = 0; i < tail; i++) reached[queue[i]] = true;
    for (int head = 0; head < tail; head++) {
        int r = queue[head] / cols, c = queue[head] % cols;
        for (int k = 0; k < 4; k++) {
            int nr = r + dr[k], nc = c + dc[k];
            if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || reached[nr * cols + nc]) continue;
            /* Against the flow: only squares at least as high can drain into (r, c). */
            if (heights[nr][nc] < heights[r][c]) continue;
            reached[nr * cols + nc] = true;
            queue[tail++] = nr * cols + nc;
        }
    }
}

int** pacificAtlantic(int** heights, int heightsSize, int* heightsColSize, int* returnSize, int** returnColumnSizes) {
    int rows = heightsSize, cols = heightsColSize[0], total = rows * cols;
    bool* pacific = calloc(total, sizeof(bool));
    bool* atlantic = calloc(total, sizeof(bool));
    /* Every square enters a queue at most once, plus the starts: total + rows + cols slots are enough. */
    int* queue = malloc((total + rows + cols) * sizeof(int));

    int tail = 0;
    for (int c = 0; c < cols; c++) queue[tail++] = c;
    for (int r = 1; r < rows; r++) queue[tail++] = r * cols;
    climb(heights, rows, cols, queue, tail, pacific);

    tail = 0;
    for (int c = 0; c < cols; c++) queue[tail++] = (rows - 1) * cols + c;
    for (int r = 0; r + 1 < rows; r++) queue[tail++] = r * cols + cols - 1;
    climb(heights, rows, cols, queue, tail, atlantic);

    int count = 0;
    for (int i = 0; i < total; i++) count += pacific[i] && atlantic[i];
    int** result = malloc((count > 0 ? count : 1) * sizeof(int*));
    *returnColumnSizes = malloc((count > 0 ? count : 1) * sizeof(int));
    *returnSize = 0;
    for (int i = 0; i < total; i++) {
        if (!(pacific[i] && atlantic[i])) continue;
        result[*returnSize] = malloc(2 * sizeof(int));
        result[*returnSize][0] = i / cols;
        result[*returnSize][1] = i % cols;
        (*returnColumnSizes)[*returnSize] = 2;
        (*returnSize)++;
    }
    free(queue);
    free(pacific);
    free(atlantic);
    return result;
}
