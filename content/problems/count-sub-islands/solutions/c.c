int countSubIslands(int** grid1, int grid1Size, int* grid1ColSize, int** grid2, int grid2Size, int* grid2ColSize) {
    int rows = grid2Size, cols = grid2ColSize[0];
    bool* seen = calloc((size_t)rows * cols, sizeof(bool));
    /* Squares are stored as r * cols + c; each is pushed at most once, so rows * cols slots suffice. */
    int* stack = malloc((size_t)rows * cols * sizeof(int));
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    int count = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            if (grid2[r][c] != 1 || seen[r * cols + c]) continue;
            bool covered = true;
            seen[r * cols + c] = true;
            int top = 0;
            stack[top++] = r * cols + c;
            /* Keep walking after a miss, so the rest of the island is marked too. */
            while (top > 0) {
                int cell = stack[--top];
                int y = cell / cols, x = cell % cols;
                if (grid1[y][x] == 0) covered = false;
                for (int k = 0; k < 4; k++) {
                    int ny = y + dr[k], nx = x + dc[k];
                    if (ny < 0 || ny >= rows || nx < 0 || nx >= cols) continue;
                    if (grid2[ny][nx] != 1 || seen[ny * cols + nx]) continue;
                    seen[ny * cols + nx] = true;
                    stack[top++] = ny * cols + nx;
                }
            }
            if (covered) count++;
        }
    }
    free(stack);
    free(seen);
    return count;
}
