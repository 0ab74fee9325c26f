typedef struct {
    int speed;
    int efficiency;
} Engineer;

static int byEfficiencyDescending(const void* a, const void* b) {
    int x = ((const Engineer*)a)->efficiency, y = ((const Engineer*)b)->efficiency;
    return (y > x) - (y < x);
}

static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

int maxPerformance(int n, int* speed, int speedSize, int* efficiency, int efficiencySize, int k) {
    Engineer* engineers = malloc(sizeof(Engineer) * n);
    for (int i = 0; i < n; i++) engineers[i] = (Engineer){speed[i], efficiency[i]};
    qsort(engineers, n, sizeof(Engineer), byEfficiencyDescending);

    int* team = malloc(sizeof(int) * (k + 1)); // min-heap of the k fastest speeds seen so far
    int size = 0;
    long long sum = 0, best = 0; // a performance reaches 10^18: 64 bits are needed
    for (int e = 0; e < n; e++) {
        int i = size++;
        team[i] = engineers[e].speed;
        while (i > 0 && team[(i - 1) / 2] > team[i]) {
            swapInts(&team[i], &team[(i - 1) / 2]);
            i = (i - 1) / 2;
        }
        sum += engineers[e].speed;
        if (size > k) {
            sum -= team[0];
            team[0] = team[--size];
            for (i = 0;;) {
                int smallest = i, left = 2 * i + 1, right = left + 1;
                if (left < size && team[left] < team[smallest]) smallest = left;
                if (right < size && team[right] < team[smallest]) smallest = right;
                if (smallest == i) break;
                swapInts(&team[i], &team[smallest]);
                i = smallest;
            }
        }
        // The current efficiency is the lowest among everyone seen so far.
        long long performance = sum * engineers[e].efficiency;
        if (performance > best) best = performance;
    }
    free(team);
    free(engineers);
    return (int)(best % 1000000007); // the remainder only after the true maximum is known
}
