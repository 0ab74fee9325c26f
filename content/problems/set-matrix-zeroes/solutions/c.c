/*
 * Zeroes, in place, every row and column that holds a zero, using row 0 and column 0 as the flags.
 */
#include <stdbool.h>

void setZeroes(int** matrix, int matrixSize, int* matrixColSize) {
    int m = matrixSize, n = matrixColSize[0];
    /* Row 0 and column 0 are about to be overwritten as flags, so their own zeros are recorded
       first. */
    bool firstRowZero = false, firstColZero = false;
    for (int c = 0; c < n; c++)
        if (matrix[0][c] == 0) firstRowZero = true;
    for (int r = 0; r < m; r++)
        if (matrix[r][0] == 0) firstColZero = true;
    /* flags: matrix[r][0] for row r, matrix[0][c] for column c */
    for (int r = 1; r < m; r++)
        for (int c = 1; c < n; c++)
            if (matrix[r][c] == 0) matrix[r][0] = matrix[0][c] = 0;
    for (int r = 1; r < m; r++)
        for (int c = 1; c < n; c++)
            if (matrix[r][0] == 0 || matrix[0][c] == 0) matrix[r][c] = 0;
    /* Row 0 and column 0 are cleared last, because the interior pass still reads them as flags. */
    if (firstRowZero)
        for (int c = 0; c < n; c++) matrix[0][c] = 0;
    if (firstColZero)
        for (int r = 0; r < m; r++) matrix[r][0] = 0;
}
