// Returns, in increasing order, every vertex that no edge points into, in an array of room n
// holding count entries.
int* findSmallestSetOfVertices(int n, int** edges, int edgesSize, int* edgesColSize, int* returnSize) {
    bool* hasIncoming = calloc(n, sizeof(bool));
    for (int i = 0; i < edgesSize; i++) {
        hasIncoming[edges[i][1]] = true; // someone can pass the news to edges[i][1]
    }
    int* sources = malloc(n * sizeof(int));
    int count = 0;
    for (int v = 0; v < n; v++) {
        if (!hasIncoming[v]) sources[count++] = v;
    }
    free(hasIncoming);
    *returnSize = count;
    return sources;
}
