int uniquePathsWithObstacles(int** obstacleGrid, int obstacleGridSize, int* obstacleGridColSize) {
    int n = obstacleGridColSize[0];
    /* unsigned addition wraps safely; only cells cut off from the goal can wrap */
    unsigned* row = calloc(n, sizeof(unsigned));
    row[0] = 1; /* one way to stand on the start, cleared below if it is blocked */
    for (int r = 0; r < obstacleGridSize; r++) {
        for (int c = 0; c < n; c++) {
            if (obstacleGrid[r][c] == 1) {
                row[c] = 0; /* no route passes a pallet */
            } else if (c > 0) {
                row[c] += row[c - 1];
            }
        }
    }
    int answer = (int)row[n - 1];
    free(row);
    return answer;
}
