/* Finds the largest 4-connected group of 1 cells in the grid, returning 0 when there is none. Each
   unvisited land cell starts an iterative depth-first flood that counts cells as they are popped. */
int maxAreaOfIsland(int** grid, int gridSize, int* gridColSize) {
    int rows = gridSize, cols = gridColSize[0];
    bool* visited = calloc((size_t)rows * cols, sizeof(bool));
    /* Squares are stored as r * cols + c; each is pushed at most once, so rows * cols slots suffice. */
    int* stack = malloc((size_t)rows * cols * sizeof(int));
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    int best = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            if (grid[r][c] != 1 || visited[r * cols + c]) continue;
            /* Marking a cell on push rather than on pop keeps it from entering the stack twice. */
            visited[r * cols + c] = true;
            int top = 0, area = 0;
            stack[top++] = r * cols + c;
            while (top > 0) {
                int cell = stack[--top];
                /* Example: with cols = 5, cell 13 decodes to y = 2, x = 3. */
                int y = cell / cols, x = cell % cols;
                area++;
                for (int k = 0; k < 4; k++) {
                    int ny = y + dr[k], nx = x + dc[k];
                    if (ny < 0 || ny >= rows || nx < 0 || nx >= cols) continue;
                    if (grid[ny][nx] != 1 || visited[ny * cols + nx]) continue;
                    visited[ny * cols + nx] = true;
                    stack[top++] = ny * cols + nx;
                }
            }
            if (area > best) best = area;
        }
    }
    free(stack);
    free(visited);
    return best;
}
