// Builds numRows rows of Pascal's triangle, row r holding r + 1 heap-allocated entries with its
// length recorded in returnColumnSizes; row r reads only row r - 1.
int** generate(int numRows, int* returnSize, int** returnColumnSizes) {
    int** triangle = malloc(numRows * sizeof(int*));
    *returnColumnSizes = malloc(numRows * sizeof(int));
    for (int r = 0; r < numRows; r++) {
        triangle[r] = malloc((r + 1) * sizeof(int));
        (*returnColumnSizes)[r] = r + 1;
        triangle[r][0] = triangle[r][r] = 1;
        // Every inner entry adds the two entries above it.
        for (int c = 1; c < r; c++) triangle[r][c] = triangle[r - 1][c - 1] + triangle[r - 1][c];
    }
    *returnSize = numRows;
    return triangle;
}
