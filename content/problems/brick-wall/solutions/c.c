int leastBricks(int** wall, int wallSize, int* wallColSize) {
    int bricks = 0;
    for (int r = 0; r < wallSize; r++) bricks += wallColSize[r];

    // Open addressing over joint positions: at least twice as many slots as joints keeps probe runs short.
    // A joint position is at least 1, so a key of 0 marks an empty slot.
    int bits = 1;
    while ((1 << bits) < 2 * bricks) bits++;
    int capacity = 1 << bits;
    int* keys = calloc(capacity, sizeof(int));
    int* counts = calloc(capacity, sizeof(int));

    int most = 0;
    for (int r = 0; r < wallSize; r++) {
        int edge = 0; // stays below the wall's width, so it fits in an int
        for (int j = 0; j + 1 < wallColSize[r]; j++) { // the last brick ends at the wall's edge
            edge += wall[r][j];
            uint32_t slot = ((uint32_t) edge * 2654435769u) >> (32 - bits); // multiplicative hashing
            while (keys[slot] != 0 && keys[slot] != edge) slot = (slot + 1) & (uint32_t) (capacity - 1);
            keys[slot] = edge;
            if (++counts[slot] > most) most = counts[slot];
        }
    }
    free(keys);
    free(counts);
    return wallSize - most;
}
