// Shrinks the gap between the largest and smallest value. Every odd value is first doubled to its
// highest reachable form. The loop then repeatedly halves the current maximum, kept at the top of
// a max-heap by swapInts and siftDown, while tracking the running minimum. It stops once the
// maximum is odd.
static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

static void siftDown(int* heap, int size, int i) {
    for (;;) {
        int largest = i, left = 2 * i + 1, right = left + 1;
        if (left < size && heap[left] > heap[largest]) largest = left;
        if (right < size && heap[right] > heap[largest]) largest = right;
        if (largest == i) return;
        swapInts(&heap[i], &heap[largest]);
        i = largest;
    }
}

int minimumDeviation(int* nums, int numsSize) {
    // Start at the top of every chain: odd values doubled (at most 2 * 999999999, still an int).
    int* heap = malloc(sizeof(int) * numsSize);
    int smallest = INT_MAX;
    for (int i = 0; i < numsSize; i++) {
        heap[i] = nums[i] % 2 == 1 ? nums[i] * 2 : nums[i];
        if (heap[i] < smallest) smallest = heap[i];
    }
    // Bottom-up heapify: leaves need no sifting, so it starts at the last parent, numsSize / 2 -
    // 1.
    for (int i = numsSize / 2 - 1; i >= 0; i--) siftDown(heap, numsSize, i);

    int best = INT_MAX;
    for (;;) {
        int largest = heap[0];
        if (largest - smallest < best) best = largest - smallest;
        if (largest % 2 == 1) break; // the maximum cannot shrink any further
        heap[0] = largest / 2;
        siftDown(heap, numsSize, 0);
        // Halving can create a new minimum, e.g. a maximum of 4 becomes 2, below a smallest of 3.
        if (largest / 2 < smallest) smallest = largest / 2;
    }
    free(heap);
    return best;
}
