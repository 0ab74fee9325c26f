int shortestPathBinaryMatrix(int** grid, int gridSize, int* gridColSize) {
    int n = gridSize;
    if (grid[0][0] == 1 || grid[n - 1][n - 1] == 1) return -1;
    // Squares are stored as r * n + c. ring holds the current ring, next the one being built.
    bool* seen = calloc(n * n, sizeof(bool));
    int* ring = malloc(n * n * sizeof(int));
    int* next = malloc(n * n * sizeof(int));
    int ringSize = 1, answer = -1;
    ring[0] = 0;
    seen[0] = true;
    for (int squares = 1; ringSize > 0 && answer < 0; squares++) {
        int nextSize = 0;
        for (int i = 0; i < ringSize; i++) {
            int r = ring[i] / n, c = ring[i] % n;
            if (r == n - 1 && c == n - 1) {
                answer = squares;
                break;
            }
            for (int nr = r > 0 ? r - 1 : 0; nr <= r + 1 && nr < n; nr++) {
                for (int nc = c > 0 ? c - 1 : 0; nc <= c + 1 && nc < n; nc++) {
                    if (grid[nr][nc] == 0 && !seen[nr * n + nc]) {
                        seen[nr * n + nc] = true; // mark when queued, so no square joins twice
                        next[nextSize++] = nr * n + nc;
                    }
                }
            }
        }
        int* swap = ring;
        ring = next;
        next = swap;
        ringSize = nextSize;
    }
    free(seen);
    free(ring);
    free(next);
    return answer;
}
