int diagonalSum(int** mat, int matSize, int* matColSize) {
    (void) matColSize; // the matrix is square
    int n = matSize;
    int total = 0;
    for (int i = 0; i < n; i++) {
        total += mat[i][i];
        if (n - 1 - i != i) total += mat[i][n - 1 - i]; // skip the shared centre cell
    }
    return total;
}
