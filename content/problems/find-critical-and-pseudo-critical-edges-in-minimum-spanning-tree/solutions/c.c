// Weight class by weight class: a candidate edge (its ends not yet joined by lighter edges) is critical when it
// is a bridge among its class's candidates, with each group of lighter-joined offices as one node.
typedef struct {
    int* parent;
    int* disc;
    int* low;
    int* adjStart; // candidates of the class touching each group, as edge ids in adjList
    int* adjList;
    int* adjLen;
    int* candA;
    int* candB;
    bool* isBridge;
    int timer;
} State;

static int findRoot(int* parent, int x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

static int** sortEdges;

static int byWeight(const void* x, const void* y) {
    int a = *(const int*)x, b = *(const int*)y;
    int wa = sortEdges[a][2], wb = sortEdges[b][2];
    return wa != wb ? (wa > wb) - (wa < wb) : (a > b) - (a < b);
}

// Tarjan's bridge search, at most n groups deep; `via` is the edge id we arrived by.
static void dfs(State* s, int u, int via) {
    s->disc[u] = s->low[u] = s->timer++;
    for (int k = 0; k < s->adjLen[u]; k++) {
        int e = s->adjList[s->adjStart[u] + k];
        if (e == via) continue; // a parallel edge is a real second route, so skip by id
        int v = s->candA[e] == u ? s->candB[e] : s->candA[e];
        if (s->disc[v] == -1) {
            dfs(s, v, e);
            if (s->low[v] < s->low[u]) s->low[u] = s->low[v];
            if (s->low[v] > s->disc[u]) s->isBridge[e] = true;
        } else if (s->disc[v] < s->low[u]) {
            s->low[u] = s->disc[v];
        }
    }
}

int** findCriticalAndPseudoCriticalEdges(int n, int** edges, int edgesSize, int* edgesColSize, int* returnSize,
                                         int** returnColumnSizes) {
    int m = edgesSize;
    int* order = malloc(m * sizeof(int));
    for (int i = 0; i < m; i++) order[i] = i;
    sortEdges = edges;
    qsort(order, m, sizeof(int), byWeight);

    State s;
    s.parent = malloc(n * sizeof(int));
    s.disc = malloc(n * sizeof(int));
    s.low = malloc(n * sizeof(int));
    s.adjStart = malloc(n * sizeof(int));
    s.adjLen = calloc(n, sizeof(int));
    s.adjList = malloc(2 * m * sizeof(int));
    s.candA = malloc(m * sizeof(int));
    s.candB = malloc(m * sizeof(int));
    s.isBridge = calloc(m, sizeof(bool));
    s.timer = 0;
    for (int i = 0; i < n; i++) {
        s.parent[i] = i;
        s.disc[i] = -1;
    }
    int* critical = malloc(m * sizeof(int));
    int* pseudo = malloc(m * sizeof(int));
    int* cand = malloc(m * sizeof(int));
    int nc = 0, np = 0;

    for (int i = 0, j; i < m; i = j) {
        j = i;
        while (j < m && edges[order[j]][2] == edges[order[i]][2]) j++;
        int count = 0;
        for (int t = i; t < j; t++) {
            int e = order[t];
            int ra = findRoot(s.parent, edges[e][0]), rb = findRoot(s.parent, edges[e][1]);
            if (ra == rb) continue; // lighter edges already join its ends
            s.candA[e] = ra;
            s.candB[e] = rb;
            cand[count++] = e;
        }
        // Lay out each group's list of candidate ids in adjList.
        for (int c = 0; c < count; c++) {
            s.adjLen[s.candA[cand[c]]] = 0;
            s.adjLen[s.candB[cand[c]]] = 0;
        }
        for (int c = 0; c < count; c++) {
            s.adjLen[s.candA[cand[c]]]++;
            s.adjLen[s.candB[cand[c]]]++;
        }
        int offset = 0;
        for (int c = 0; c < count; c++) {
            int ends[2] = {s.candA[cand[c]], s.candB[cand[c]]};
            for (int k = 0; k < 2; k++) {
                if (s.disc[ends[k]] == -2) continue; // already given a slot in this class
                s.adjStart[ends[k]] = offset;
                offset += s.adjLen[ends[k]];
                s.adjLen[ends[k]] = 0;
                s.disc[ends[k]] = -2;
            }
        }
        for (int c = 0; c < count; c++) {
            int e = cand[c];
            s.adjList[s.adjStart[s.candA[e]] + s.adjLen[s.candA[e]]++] = e;
            s.adjList[s.adjStart[s.candB[e]] + s.adjLen[s.candB[e]]++] = e;
        }
        for (int c = 0; c < count; c++) {
            s.disc[s.candA[cand[c]]] = -1;
            s.disc[s.candB[cand[c]]] = -1;
        }
        for (int c = 0; c < count; c++) {
            if (s.disc[s.candA[cand[c]]] == -1) dfs(&s, s.candA[cand[c]], -1);
        }
        for (int c = 0; c < count; c++) {
            int e = cand[c];
            if (s.isBridge[e]) critical[nc++] = e;
            else pseudo[np++] = e;
        }
        for (int c = 0; c < count; c++) {
            s.disc[s.candA[cand[c]]] = -1;
            s.disc[s.candB[cand[c]]] = -1;
        }
        for (int c = 0; c < count; c++) {
            s.parent[findRoot(s.parent, s.candA[cand[c]])] = findRoot(s.parent, s.candB[cand[c]]);
        }
    }

    int** result = malloc(2 * sizeof(int*));
    *returnColumnSizes = malloc(2 * sizeof(int));
    result[0] = critical;
    result[1] = pseudo;
    (*returnColumnSizes)[0] = nc;
    (*returnColumnSizes)[1] = np;
    *returnSize = 2;
    free(order);
    free(cand);
    free(s.parent);
    free(s.disc);
    free(s.low);
    free(s.adjStart);
    free(s.adjLen);
    free(s.adjList);
    free(s.candA);
    free(s.candB);
    free(s.isBridge);
    return result;
}
