static int gcd(int a, int b) {
    while (b != 0) {
        int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

long long interchangeableRectangles(int** rectangles, int rectanglesSize, int* rectanglesColSize) {
    (void) rectanglesColSize; // every row is a width and a height

    // Open addressing from reduced fraction to frames seen with that shape. Keys are positive, so 0 marks an
    // empty slot; at least twice as many slots as frames keeps probe runs short.
    int bits = 1;
    while ((1 << bits) < 2 * rectanglesSize) bits++;
    uint32_t mask = (1u << bits) - 1;
    long long* keys = calloc((size_t) mask + 1, sizeof(long long));
    int* counts = calloc((size_t) mask + 1, sizeof(int));

    long long pairs = 0; // up to about 5 * 10^9, more than an int holds
    for (int i = 0; i < rectanglesSize; i++) {
        int w = rectangles[i][0], h = rectangles[i][1];
        int g = gcd(w, h);
        long long key = (long long) (w / g) * 100001 + h / g; // one number per reduced fraction, as h / g <= 10^5
        uint32_t slot = (uint32_t) (((uint64_t) key * 0x9E3779B97F4A7C15ull) >> (64 - bits)); // multiplicative hashing
        while (keys[slot] != 0 && keys[slot] != key) slot = (slot + 1) & mask;
        keys[slot] = key;
        pairs += counts[slot]++; // pair with every earlier frame of this shape
    }
    free(keys);
    free(counts);
    return pairs;
}
