static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

int findKthLargest(int* nums, int numsSize, int k) {
    int* a = malloc(sizeof(int) * numsSize); // a working copy; the caller's array stays as it is
    memcpy(a, nums, sizeof(int) * numsSize);
    int target = numsSize - k; // the answer's index in ascending order
    int lo = 0, hi = numsSize - 1;
    int result;
    for (;;) {
        int pivot = a[lo + (hi - lo) / 2];
        // a[lo..lt-1] < pivot, a[lt..i-1] == pivot, a[gt+1..hi] > pivot
        int lt = lo, i = lo, gt = hi;
        while (i <= gt) {
            if (a[i] < pivot) swapInts(&a[lt++], &a[i++]);
            else if (a[i] > pivot) swapInts(&a[i], &a[gt--]);
            else i++;
        }
        if (target < lt) {
            hi = lt - 1;
        } else if (target > gt) {
            lo = gt + 1;
        } else {
            result = pivot;
            break;
        }
    }
    free(a);
    return result;
}
