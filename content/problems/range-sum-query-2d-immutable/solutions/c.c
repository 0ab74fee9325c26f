typedef struct {
    int cols;  // n + 1: the width of the table, including its zero column
    int* p;    // p[r * cols + c] is the sum of the rectangle from (0, 0) to (r - 1, c - 1)
} NumMatrix;

NumMatrix* numMatrixCreate(int** matrix, int matrixSize, int* matrixColSize) {
    int m = matrixSize, n = matrixColSize[0];
    NumMatrix* obj = malloc(sizeof(NumMatrix));
    obj->cols = n + 1;
    // One flat block; calloc leaves row 0 and column 0 at zero.
    obj->p = calloc((size_t)(m + 1) * (n + 1), sizeof(int));
    int* p = obj->p;
    int w = obj->cols;
    for (int r = 0; r < m; r++) {
        for (int c = 0; c < n; c++) {
            p[(r + 1) * w + c + 1] = matrix[r][c] + p[r * w + c + 1] + p[(r + 1) * w + c] - p[r * w + c];
        }
    }
    return obj;
}

int numMatrixSumRegion(NumMatrix* obj, int row1, int col1, int row2, int col2) {
    const int* p = obj->p;
    int w = obj->cols;
    // The anchored rectangle, minus the strip above and the strip to the left, plus their overlap.
    return p[(row2 + 1) * w + col2 + 1] - p[row1 * w + col2 + 1] - p[(row2 + 1) * w + col1] + p[row1 * w + col1];
}

void numMatrixFree(NumMatrix* obj) {
    free(obj->p);
    free(obj);
}
