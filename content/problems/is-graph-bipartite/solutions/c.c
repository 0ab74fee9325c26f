bool isBipartite(int** graph, int graphSize, int* graphColSize) {
    int* team = malloc(graphSize * sizeof(int));
    int* queue = malloc(graphSize * sizeof(int)); // each pupil is queued once
    for (int i = 0; i < graphSize; i++) team[i] = -1; // -1 means not placed yet
    bool ok = true;
    for (int start = 0; start < graphSize && ok; start++) {
        if (team[start] != -1) continue;
        team[start] = 0; // a new part: either team will do
        int head = 0, tail = 0;
        queue[tail++] = start;
        while (head < tail && ok) {
            int u = queue[head++];
            for (int i = 0; i < graphColSize[u]; i++) {
                int v = graph[u][i];
                if (team[v] == -1) {
                    team[v] = 1 - team[u]; // forced: the other team
                    queue[tail++] = v;
                } else if (team[v] == team[u]) {
                    ok = false;
                    break;
                }
            }
        }
    }
    free(team);
    free(queue);
    return ok;
}
