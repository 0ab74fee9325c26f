// Hours at rate k; 64-bit, since slow rates need up to 10^4 * 10^9 hours.
static long long hoursAt(const int* piles, int pilesSize, int k) {
    long long total = 0;
    for (int i = 0; i < pilesSize; i++) {
        total += (piles[i] - 1) / k + 1; // ceil(p / k) without overflowing p + k
    }
    return total;
}

int minEatingSpeed(int* piles, int pilesSize, int h) {
    int lo = 1, hi = piles[0];
    for (int i = 1; i < pilesSize; i++) {
        if (piles[i] > hi) hi = piles[i];
    }
    // The answer always lies in [lo, hi]; max(piles) always finishes.
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (hoursAt(piles, pilesSize, mid) <= h) hi = mid; // mid finishes: the answer is mid or slower
        else lo = mid + 1;
    }
    return lo;
}
