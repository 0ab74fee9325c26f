int orangesRotting(int** grid, int gridSize, int* gridColSize) {
    int rows = gridSize, cols = gridColSize[0];
    /* Work on a copy so the caller's grid is left as it was; squares are stored as r * cols + c. */
    int* state = malloc((size_t)rows * cols * sizeof(int));
    int* queue = malloc((size_t)rows * cols * sizeof(int));
    int head = 0, tail = 0, fresh = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            state[r * cols + c] = grid[r][c];
            if (grid[r][c] == 2) queue[tail++] = r * cols + c;
            else if (grid[r][c] == 1) fresh++;
        }
    }
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    int minutes = 0;
    while (head < tail && fresh > 0) {
        /* Everything between head and levelEnd rotted in the same minute. */
        int levelEnd = tail;
        while (head < levelEnd) {
            int cell = queue[head++];
            int r = cell / cols, c = cell % cols;
            for (int k = 0; k < 4; k++) {
                int nr = r + dr[k], nc = c + dc[k];
                if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && state[nr * cols + nc] == 1) {
                    state[nr * cols + nc] = 2;
                    fresh--;
                    queue[tail++] = nr * cols + nc;
                }
            }
        }
        minutes++;
    }
    free(state);
    free(queue);
    return fresh == 0 ? minutes : -1;
}
