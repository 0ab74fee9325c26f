int numOfSubarrays(int* arr, int arrSize, int k, int threshold) {
    // Compare sums, so no division is needed; at most 10^5 * 10^4 = 10^9 fits in an int.
    int need = k * threshold;
    int window = 0, count = 0;
    for (int i = 0; i < arrSize; i++) {
        window += arr[i];
        if (i >= k) window -= arr[i - k];  // the reading that just left the stretch
        if (i >= k - 1 && window >= need) count++;
    }
    return count;
}
