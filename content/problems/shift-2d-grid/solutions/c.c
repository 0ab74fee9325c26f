/* Returns a new grid in which each value has moved k places along the row-by-row reading order,
   wrapping from the end back to the start. For example, in a 2 x 3 grid with k = 4, position 5
   lands at position 3, which is row 1, column 0. */
int** shiftGrid(int** grid, int gridSize, int* gridColSize, int k, int* returnSize, int** returnColumnSizes) {
    int m = gridSize, n = gridColSize[0], total = m * n;
    int** result = malloc(sizeof(int*) * m);
    *returnColumnSizes = malloc(sizeof(int) * m);
    for (int r = 0; r < m; r++) {
        result[r] = malloc(sizeof(int) * n);
        (*returnColumnSizes)[r] = n;
    }
    for (int r = 0; r < m; r++) {
        for (int c = 0; c < n; c++) {
            /* place r * n + c moves k places along the row-by-row line */
            int q = (r * n + c + k) % total;
            result[q / n][q % n] = grid[r][c];
        }
    }
    *returnSize = m;
    return result;
}
