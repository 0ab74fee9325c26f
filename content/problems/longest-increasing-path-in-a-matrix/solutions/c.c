// Finds the longest strictly increasing path by peeling the matrix in layers, as in a topological
// sort. Cells with no lower neighbour form the first layer, and peeling a cell lowers the count of
// each higher neighbour, which joins the next layer at zero. The number of layers equals the
// longest path's cell count: for [[1,2],[4,3]] the layers are {1}, {2}, {3}, {4}, giving 4.
int longestIncreasingPath(int** matrix, int matrixSize, int* matrixColSize) {
    int m = matrixSize, n = matrixColSize[0];
    static const int dr[4] = {1, -1, 0, 0};
    static const int dc[4] = {0, 0, 1, -1};
    // lower[r * n + c] counts the strictly lower side neighbours still waiting to be peeled
    int* lower = calloc((size_t)m * n, sizeof(int));
    int* layer = malloc((size_t)m * n * sizeof(int));
    int* next = malloc((size_t)m * n * sizeof(int));
    int layerSize = 0;
    for (int r = 0; r < m; r++) {
        for (int c = 0; c < n; c++) {
            for (int k = 0; k < 4; k++) {
                int nr = r + dr[k], nc = c + dc[k];
                if (nr >= 0 && nr < m && nc >= 0 && nc < n && matrix[nr][nc] < matrix[r][c]) lower[r * n + c]++;
            }
            if (lower[r * n + c] == 0) layer[layerSize++] = r * n + c;
        }
    }

    int layers = 0;
    while (layerSize > 0) {
        layers++;
        int nextSize = 0;
        for (int i = 0; i < layerSize; i++) {
            int r = layer[i] / n, c = layer[i] % n;
            for (int k = 0; k < 4; k++) {
                int nr = r + dr[k], nc = c + dc[k];
                if (nr >= 0 && nr < m && nc >= 0 && nc < n && matrix[nr][nc] > matrix[r][c]) {
                    if (--lower[nr * n + nc] == 0) next[nextSize++] = nr * n + nc;
                }
            }
        }
        int* swap = layer;
        layer = next;
        next = swap;
        layerSize = nextSize;
    }
    free(lower);
    free(layer);
    free(next);
    return layers;
}
