int lastStoneWeightII(int* stones, int stonesSize) {
    int total = 0;
    for (int i = 0; i < stonesSize; i++) total += stones[i];
    int half = total / 2; /* the lighter side weighs at most this */
    bool* can = calloc(half + 1, sizeof(bool));
    can[0] = true;
    for (int i = 0; i < stonesSize; i++) {
        /* downwards, so each stone is used at most once */
        for (int s = half; s >= stones[i]; s--) {
            if (can[s - stones[i]]) can[s] = true;
        }
    }
    int side = half;
    while (!can[side]) side--;
    free(can);
    return total - 2 * side;
}
