int maximumDetonation(int** bombs, int bombsSize, int* bombsColSize) {
    int n = bombsSize;
    // Edges a -> b (b inside a's blast), compressed: bomb a's targets are target[first[a]] .. target[first[a + 1] - 1].
    int* first = malloc((n + 1) * sizeof(int));
    int* target = malloc(n * n * sizeof(int)); // at most n - 1 targets per bomb
    int edges = 0;
    for (int a = 0; a < n; a++) {
        first[a] = edges;
        for (int b = 0; b < n; b++) {
            long long dx = bombs[a][0] - bombs[b][0], dy = bombs[a][1] - bombs[b][1], r = bombs[a][2];
            if (a != b && dx * dx + dy * dy <= r * r) target[edges++] = b; // up to 2e10: needs 64 bits
        }
    }
    first[n] = edges;

    bool* exploded = malloc(n * sizeof(bool));
    int* stack = malloc(n * sizeof(int)); // each bomb is pushed at most once per search
    int best = 0;
    for (int start = 0; start < n; start++) {
        memset(exploded, 0, n * sizeof(bool));
        exploded[start] = true;
        int top = 0, count = 1;
        stack[top++] = start;
        while (top > 0) {
            int a = stack[--top];
            for (int i = first[a]; i < first[a + 1]; i++) {
                int b = target[i];
                if (!exploded[b]) {
                    exploded[b] = true;
                    count++;
                    stack[top++] = b;
                }
            }
        }
        if (count > best) best = count;
    }
    free(first);
    free(target);
    free(exploded);
    free(stack);
    return best;
}
