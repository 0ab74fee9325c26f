int* findClosestElements(int* arr, int arrSize, int k, int x, int* returnSize) {
    int lo = 0, hi = arrSize - k;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        // Signed gaps: arr[mid + k] beats arr[mid] only when it is strictly nearer.
        if (x - arr[mid] > arr[mid + k] - x) lo = mid + 1;
        else hi = mid;
    }
    int* chosen = malloc(sizeof(int) * k);
    memcpy(chosen, arr + lo, sizeof(int) * k);
    *returnSize = k;
    return chosen;
}
