int maximumDetonation(int** bombs, int bombsSize, int* bombsColSize) {
    int n = bombsSize;
    // reaches[a * n + b] is true when bomb b lies inside bomb a's blast.
    bool* reaches = malloc(n * n * sizeof(bool));
    for (int a = 0; a < n; a++) {
        for (int b = 0; b < n; b++) {
            long long dx = bombs[a][0] - bombs[b][0], dy = bombs[a][1] - bombs[b][1], r = bombs[a][2];
            reaches[a * n + b] = a != b && dx * dx + dy * dy <= r * r; // up to 2e10: needs 64 bits
        }
    }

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
            for (int b = 0; b < n; b++) {
                if (reaches[a * n + b] && !exploded[b]) {
                    exploded[b] = true;
                    count++;
                    stack[top++] = b;
                }
            }
        }
        if (count > best) best = count;
    }
    free(reaches);
    free(exploded);
    free(stack);
    return best;
}
