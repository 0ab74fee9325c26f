int maxDistance(int** grid, int gridSize, int* gridColSize) {
    int n = gridSize;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Squares are stored as r * n + c. ring holds the current ring, next the one being built.
    bool* seen = calloc(n * n, sizeof(bool));
    int* ring = malloc(n * n * sizeof(int));
    int* next = malloc(n * n * sizeof(int));
    int ringSize = 0;
    for (int r = 0; r < n; r++) {
        for (int c = 0; c < n; c++) {
            if (grid[r][c] == 1) {
                seen[r * n + c] = true;
                ring[ringSize++] = r * n + c;
            }
        }
    }
    int rounds = -1;
    if (ringSize > 0 && ringSize < n * n) { // otherwise no land or no water: -1
        while (ringSize > 0) {
            rounds++; // every square of this ring is `rounds` steps from land
            int nextSize = 0;
            for (int i = 0; i < ringSize; i++) {
                int r = ring[i] / n, c = ring[i] % n;
                for (int k = 0; k < 4; k++) {
                    int nr = r + steps[k][0], nc = c + steps[k][1];
                    if (nr >= 0 && nr < n && nc >= 0 && nc < n && !seen[nr * n + nc]) {
                        seen[nr * n + nc] = true;
                        next[nextSize++] = nr * n + nc;
                    }
                }
            }
            int* swap = ring;
            ring = next;
            next = swap;
            ringSize = nextSize;
        }
    }
    free(seen);
    free(ring);
    free(next);
    return rounds;
}
