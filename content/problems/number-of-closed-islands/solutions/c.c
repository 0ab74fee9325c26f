// Turns the whole island containing (r, c) into water, using an explicit stack of flat indices.
static void sink(int** grid, int rows, int cols, int r, int c, int* stack) {
    static const int dy[4] = {1, -1, 0, 0};
    static const int dx[4] = {0, 0, 1, -1};
    int top = 0;
    grid[r][c] = 1;
    stack[top++] = r * cols + c;
    while (top > 0) {
        int cell = stack[--top];
        int y = cell / cols, x = cell % cols;
        for (int k = 0; k < 4; k++) {
            int ny = y + dy[k], nx = x + dx[k];
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == 0) {
                grid[ny][nx] = 1;
                stack[top++] = ny * cols + nx;
            }
        }
    }
}

int closedIsland(int** grid, int gridSize, int* gridColSize) {
    int rows = gridSize, cols = gridColSize[0];
    int* stack = malloc(rows * cols * sizeof(int)); // each square is pushed at most once
    // Islands touching the border are not closed: remove them.
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            bool border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
            if (border && grid[r][c] == 0) sink(grid, rows, cols, r, c, stack);
        }
    }
    int closed = 0;
    for (int r = 1; r < rows - 1; r++) {
        for (int c = 1; c < cols - 1; c++) {
            if (grid[r][c] == 0) {
                closed++;
                sink(grid, rows, cols, r, c, stack);
            }
        }
    }
    free(stack);
    return closed;
}
