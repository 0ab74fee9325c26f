// Picks k indices to maximise the sum of their nums1 values times the smallest nums2 value among
// them. Runners are sorted from high to low stamina, so each new runner sets the minimum. A
// min-heap bounded to k keeps the largest points seen so far and their running sum.
typedef struct {
    int points;
    int stamina;
} Runner;

static int byStaminaDescending(const void* a, const void* b) {
    return ((const Runner*)b)->stamina - ((const Runner*)a)->stamina;
}

static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

long long maxScore(int* nums1, int nums1Size, int* nums2, int nums2Size, int k) {
    int n = nums1Size;
    Runner* runners = malloc(sizeof(Runner) * n);
    for (int i = 0; i < n; i++) runners[i] = (Runner){nums1[i], nums2[i]};
    qsort(runners, n, sizeof(Runner), byStaminaDescending);

    int* heap = malloc(sizeof(int) * (k + 1)); // min-heap of the k largest points seen so far
    int size = 0;
    long long sum = 0, best = 0;
    for (int r = 0; r < n; r++) {
        int i = size++;
        heap[i] = runners[r].points;
        while (i > 0 && heap[(i - 1) / 2] > heap[i]) {
            swapInts(&heap[i], &heap[(i - 1) / 2]);
            i = (i - 1) / 2;
        }
        sum += runners[r].points;
        // Dropping the smallest points, possibly the ones just added, keeps sum equal to the total
        // of the k largest.
        if (size > k) {
            sum -= heap[0];
            heap[0] = heap[--size];
            // Sift down: the moved leaf swaps with its smaller child until neither child is
            // smaller.
            for (i = 0;;) {
                int smallest = i, left = 2 * i + 1, right = left + 1;
                if (left < size && heap[left] < heap[smallest]) smallest = left;
                if (right < size && heap[right] < heap[smallest]) smallest = right;
                if (smallest == i) break;
                swapInts(&heap[i], &heap[smallest]);
                i = smallest;
            }
        }
        // The current stamina is the smallest among every runner seen so far.
        if (size == k && sum * runners[r].stamina > best) best = sum * runners[r].stamina;
    }
    free(heap);
    free(runners);
    return best;
}
