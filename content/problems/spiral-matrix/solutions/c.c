/* Reads an m-by-n matrix in clockwise spiral order, one ring per pass. The bottom row and left
   column are read only when the ring has several rows and several columns, so a leftover single
   row or column is never read twice. */
int* spiralOrder(int** matrix, int matrixSize, int* matrixColSize, int* returnSize) {
    int m = matrixSize, n = matrixColSize[0];
    int* order = malloc(sizeof(int) * m * n);
    int k = 0;
    int top = 0, bottom = m - 1, left = 0, right = n - 1;
    while (top <= bottom && left <= right) {
        for (int c = left; c <= right; c++) order[k++] = matrix[top][c];
        for (int r = top + 1; r <= bottom; r++) order[k++] = matrix[r][right];
        if (top < bottom && left < right) { /* a bottom row and left column exist */
            for (int c = right - 1; c >= left; c--) order[k++] = matrix[bottom][c];
            for (int r = bottom - 1; r > top; r--) order[k++] = matrix[r][left];
        }
        top++;
        bottom--;
        left++;
        right--;
    }
    *returnSize = k;
    return order;
}
