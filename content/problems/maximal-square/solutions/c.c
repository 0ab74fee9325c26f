int maximalSquare(char** matrix, int matrixSize, int* matrixColSize) {
    int n = matrixColSize[0];
    // side[j + 1]: largest square ending at column j of the current row; side[0] stays 0 as padding
    int* side = calloc(n + 1, sizeof(int));
    int best = 0;
    for (int i = 0; i < matrixSize; i++) {
        int diagonal = 0;
        for (int j = 0; j < n; j++) {
            int above = side[j + 1];
            if (matrix[i][j] == '1') {
                int low = diagonal < above ? diagonal : above;
                if (side[j] < low) low = side[j];
                side[j + 1] = 1 + low;
                if (side[j + 1] > best) best = side[j + 1];
            } else {
                side[j + 1] = 0;
            }
            diagonal = above;
        }
    }
    free(side);
    return best * best;
}
