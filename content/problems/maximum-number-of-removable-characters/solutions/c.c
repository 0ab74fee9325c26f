// Whether p can be read in s using only positions that survive the first k cuts.
static bool survives(const char* s, int n, const char* p, int m, const int* step, int k) {
    int j = 0;
    for (int i = 0; i < n && j < m; i++) {
        if (step[i] >= k && s[i] == p[j]) j++;
    }
    return j == m;
}

int maximumRemovals(char* s, char* p, int* removable, int removableSize) {
    int n = strlen(s), m = strlen(p);
    // step[i]: when position i is cut; removableSize means never
    int* step = malloc(n * sizeof(int));
    for (int i = 0; i < n; i++) step[i] = removableSize;
    for (int t = 0; t < removableSize; t++) step[removable[t]] = t;

    int lo = 0, hi = removableSize;
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2; // round up, or lo = mid never moves
        if (survives(s, n, p, m, step, mid)) lo = mid;
        else hi = mid - 1;
    }
    free(step);
    return lo;
}
