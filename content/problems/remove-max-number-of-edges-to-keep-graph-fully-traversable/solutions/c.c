// Greedy with one union-find per company: shared roads first, then each company's private roads.
typedef struct {
    // groups counts the sets and starts at n, so slot 0 is not counted as one.
    int* parent;
    int groups;
} UnionFind;

static int ufFind(UnionFind* uf, int x) {
    while (uf->parent[x] != x) {
        uf->parent[x] = uf->parent[uf->parent[x]];
        x = uf->parent[x];
    }
    return x;
}

// Returns false when a and b already share a root, letting the caller count that road as surplus.
static bool ufJoin(UnionFind* uf, int a, int b) {
    int ra = ufFind(uf, a), rb = ufFind(uf, b);
    if (ra == rb) return false;
    uf->parent[ra] = rb;
    uf->groups--;
    return true;
}

int maxNumEdgesToRemove(int n, int** edges, int edgesSize, int* edgesColSize) {
    UnionFind first = {malloc((n + 1) * sizeof(int)), n};
    UnionFind second = {malloc((n + 1) * sizeof(int)), n};
    for (int i = 0; i <= n; i++) first.parent[i] = second.parent[i] = i;
    int closable = 0;
    for (int i = 0; i < edgesSize; i++) {
        // Shared roads go first: one serves both companies, so it should win over private roads
        // linking the same places.
        if (edges[i][0] != 3) continue;
        bool joinedFirst = ufJoin(&first, edges[i][1], edges[i][2]);
        bool joinedSecond = ufJoin(&second, edges[i][1], edges[i][2]); // both joins must run
        if (!joinedFirst && !joinedSecond) closable++;
    }
    for (int i = 0; i < edgesSize; i++) {
        int kind = edges[i][0], u = edges[i][1], v = edges[i][2];
        if (kind == 1 && !ufJoin(&first, u, v)) closable++;
        else if (kind == 2 && !ufJoin(&second, u, v)) closable++;
    }
    // Each forest must end as one group, or some place is out of reach for that company.
    int answer = first.groups == 1 && second.groups == 1 ? closable : -1;
    free(first.parent);
    free(second.parent);
    return answer;
}
