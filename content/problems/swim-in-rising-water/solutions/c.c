// The heights are 0 .. n*n-1, one square each: cover them in that order and merge each new square with its
// covered neighbours; the first level at which both corners share an area is the answer.
static int findRoot(int* parent, int x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

int swimInWater(int** grid, int gridSize, int* gridColSize) {
    int n = gridSize, cells = n * n;
    int* where = malloc(cells * sizeof(int));
    int* parent = malloc(cells * sizeof(int));
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++) where[grid[r][c]] = r * n + c;
    for (int i = 0; i < cells; i++) parent[i] = i;
    static const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
    int answer = cells - 1;
    for (int t = 0; t < cells; t++) {
        int r = where[t] / n, c = where[t] % n;
        for (int d = 0; d < 4; d++) {
            int nr = r + dr[d], nc = c + dc[d];
            if (nr >= 0 && nr < n && nc >= 0 && nc < n && grid[nr][nc] < t) {
                parent[findRoot(parent, where[t])] = findRoot(parent, nr * n + nc);
            }
        }
        if (findRoot(parent, 0) == findRoot(parent, cells - 1)) {
            answer = t;
            break;
        }
    }
    free(where);
    free(parent);
    return answer;
}
