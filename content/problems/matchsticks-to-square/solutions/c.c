bool makesquare(int* matchsticks, int matchsticksSize) {
    long long total = 0;
    for (int i = 0; i < matchsticksSize; i++) total += matchsticks[i];
    if (total % 4 != 0) return false;
    int side = (int)(total / 4), n = matchsticksSize, masks = 1 << n;
    // fill[mask]: length on the open side once the sticks in mask are laid, or -1 if they cannot be.
    int* fill = malloc(masks * sizeof(int));
    for (int mask = 0; mask < masks; mask++) fill[mask] = -1;
    fill[0] = 0;
    for (int mask = 0; mask < masks; mask++) {
        if (fill[mask] < 0) continue;
        for (int i = 0; i < n; i++) {
            int next = mask | (1 << i);
            if (next != mask && fill[next] < 0 && fill[mask] + matchsticks[i] <= side) {
                fill[next] = (fill[mask] + matchsticks[i]) % side;
            }
        }
    }
    bool square = fill[masks - 1] == 0;
    free(fill);
    return square;
}
