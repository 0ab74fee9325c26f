// Counts land squares that cannot walk off the grid. A breadth-first search is seeded with every
// border land square and marks all land reachable from them. The answer is all land minus the
// squares that search visited.
int numEnclaves(int** grid, int gridSize, int* gridColSize) {
    int rows = gridSize, cols = gridColSize[0];
    static const int dy[4] = {1, -1, 0, 0};
    static const int dx[4] = {0, 0, 1, -1};
    bool* reached = calloc(rows * cols, sizeof(bool));
    int* queue = malloc(rows * cols * sizeof(int)); // flat index r * cols + c; each square enters once
    int head = 0, tail = 0, land = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            if (grid[r][c] == 0) continue;
            land++;
            if (r == 0 || r == rows - 1 || c == 0 || c == cols - 1) {
                reached[r * cols + c] = true;
                queue[tail++] = r * cols + c;
            }
        }
    }

    // Every square that enters the queue can walk off the map.
    while (head < tail) {
        int cell = queue[head++];
        int y = cell / cols, x = cell % cols;
        for (int k = 0; k < 4; k++) {
            int ny = y + dy[k], nx = x + dx[k];
            // The reached check queues each square once, which keeps the queue within rows * cols.
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && grid[ny][nx] == 1 && !reached[ny * cols + nx]) {
                reached[ny * cols + nx] = true;
                queue[tail++] = ny * cols + nx;
            }
        }
    }
    free(reached);
    free(queue);
    // tail is the number of squares ever queued, that is, the land reachable from the border.
    return land - tail;
}
