int maxCoins(int* nums, int numsSize) {
    int m = numsSize + 2;
    int* values = malloc(m * sizeof(int));
    values[0] = values[m - 1] = 1;
    for (int i = 0; i < numsSize; i++) values[i + 1] = nums[i];
    // best[l * m + r]: most coins from popping everything strictly between l and r, which both stay
    int* best = calloc((size_t)m * m, sizeof(int));
    for (int gap = 2; gap < m; gap++) {
        for (int left = 0; left + gap < m; left++) {
            int right = left + gap;
            int edge = values[left] * values[right];
            for (int k = left + 1; k < right; k++) {
                // k is popped last in the range, so its neighbours are then left and right
                int total = best[left * m + k] + edge * values[k] + best[k * m + right];
                if (total > best[left * m + right]) best[left * m + right] = total;
            }
        }
    }
    int answer = best[m - 1];
    free(best);
    free(values);
    return answer;
}
