/* Fills an n-by-n grid with 1 to n*n in clockwise spiral order, one ring per pass. Each pass
   writes the top row and right column, then the bottom row and left column when the ring has more
   than one row, before shrinking all four bounds. */
int** generateMatrix(int n, int* returnSize, int** returnColumnSizes) {
    int** grid = malloc(sizeof(int*) * n);
    *returnColumnSizes = malloc(sizeof(int) * n);
    for (int i = 0; i < n; i++) {
        grid[i] = calloc(n, sizeof(int));
        (*returnColumnSizes)[i] = n;
    }
    *returnSize = n;
    int value = 1;
    int top = 0, bottom = n - 1, left = 0, right = n - 1;
    while (top <= bottom) {
        for (int c = left; c <= right; c++) grid[top][c] = value++;
        for (int r = top + 1; r <= bottom; r++) grid[r][right] = value++;
        if (top < bottom) { /* only a ring wider than one cell has a bottom row and a left column */
            for (int c = right - 1; c >= left; c--) grid[bottom][c] = value++;
            for (int r = bottom - 1; r > top; r--) grid[r][left] = value++;
        }
        top++;
        bottom--;
        left++;
        right--;
    }
    return grid;
}
