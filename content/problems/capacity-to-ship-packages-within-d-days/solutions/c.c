// Whether greedy front-to-back loading with this limit needs at most `days` days.
static bool fits(const int* weights, int weightsSize, int days, int limit) {
    int count = 1, load = 0;
    for (int i = 0; i < weightsSize; i++) {
        if (load + weights[i] > limit) { // this parcel starts the next day
            if (++count > days) return false;
            load = 0;
        }
        load += weights[i];
    }
    return true;
}

int shipWithinDays(int* weights, int weightsSize, int days) {
    // The answer always lies in [lo, hi]: one day can carry everything.
    int lo = 0, hi = 0;
    for (int i = 0; i < weightsSize; i++) {
        if (weights[i] > lo) lo = weights[i];
        hi += weights[i];
    }
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(weights, weightsSize, days, mid)) hi = mid; // mid works: the answer is mid or lower
        else lo = mid + 1;
    }
    return lo;
}
