// Finds the first edge, in input order, whose ends are already joined by earlier edges, using
// union-find with path halving and union by size; findRoot returns a node's root while shortening
// its path. returnSize stays 0 if no edge closes a loop.
static int findRoot(int* parent, int x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]]; // path halving
        x = parent[x];
    }
    return x;
}

int* findRedundantConnection(int** edges, int edgesSize, int* edgesColSize, int* returnSize) {
    int n = edgesSize;
    // Sized n + 1 so labels up to n index directly.
    int* parent = malloc((n + 1) * sizeof(int));
    int* size = malloc((n + 1) * sizeof(int)); // meaningful at roots only
    for (int i = 0; i <= n; i++) {
        parent[i] = i;
        size[i] = 1;
    }
    int* answer = malloc(2 * sizeof(int));
    *returnSize = 0;
    for (int i = 0; i < n; i++) {
        int ra = findRoot(parent, edges[i][0]), rb = findRoot(parent, edges[i][1]);
        if (ra == rb) { // already connected: this pipe closes the loop
            answer[0] = edges[i][0];
            answer[1] = edges[i][1];
            *returnSize = 2;
            break;
        }
        if (size[ra] < size[rb]) {
            int t = ra;
            ra = rb;
            rb = t;
        }
        parent[rb] = ra; // the smaller group hangs under the larger
        size[ra] += size[rb];
    }
    free(parent);
    free(size);
    return answer;
}
