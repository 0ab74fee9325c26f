int minPathSum(int** grid, int gridSize, int* gridColSize) {
    int n = gridColSize[0];
    int* best = malloc(n * sizeof(int));
    best[0] = 0; /* nothing paid before the start */
    for (int c = 1; c < n; c++) best[c] = INT_MAX;
    for (int r = 0; r < gridSize; r++) {
        best[0] += grid[r][0]; /* the first column is only reached from above */
        for (int c = 1; c < n; c++) {
            /* best[c] is still the cell above; best[c - 1] is the new cell to the left */
            int cheaper = best[c] < best[c - 1] ? best[c] : best[c - 1];
            best[c] = grid[r][c] + cheaper;
        }
    }
    int answer = best[n - 1];
    free(best);
    return answer;
}
