/* Counts groups of side-by-side '1' squares using an explicit stack. Each unseen '1' starts a new
   island, and a depth-first flood marks every square of it as seen so it is not counted again. */
int numIslands(char** grid, int gridSize, int* gridColSize) {
    int rows = gridSize, cols = gridColSize[0];
    bool* seen = calloc((size_t)rows * cols, sizeof(bool));
    /* Squares are stored as r * cols + c; each is pushed at most once, so rows * cols slots suffice. */
    int* stack = malloc((size_t)rows * cols * sizeof(int));
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    int islands = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            if (grid[r][c] != '1' || seen[r * cols + c]) continue;
            islands++;
            /* Marking on push rather than pop stops two neighbours from pushing the same square
               twice. */
            seen[r * cols + c] = true;
            int top = 0;
            stack[top++] = r * cols + c;
            while (top > 0) {
                /* Any pop order visits the same island, so a stack serves as well as a queue. */
                int cell = stack[--top];
                int y = cell / cols, x = cell % cols;
                for (int k = 0; k < 4; k++) {
                    int ny = y + dr[k], nx = x + dc[k];
                    if (ny < 0 || ny >= rows || nx < 0 || nx >= cols) continue;
                    if (grid[ny][nx] != '1' || seen[ny * cols + nx]) continue;
                    seen[ny * cols + nx] = true;
                    stack[top++] = ny * cols + nx;
                }
            }
        }
    }
    free(stack);
    free(seen);
    return islands;
}
