static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int numSubseq(int* nums, int numsSize, int target) {
    const int MOD = 1000000007;
    int* a = malloc(numsSize * sizeof(int));
    memcpy(a, nums, numsSize * sizeof(int));
    qsort(a, numsSize, sizeof(int), ascending);
    int* power = malloc(numsSize * sizeof(int));
    power[0] = 1;
    for (int k = 1; k < numsSize; k++) power[k] = power[k - 1] * 2 % MOD; // below 2 * MOD: fits in an int

    int count = 0;
    int hi = numsSize - 1;
    for (int lo = 0; lo < numsSize; lo++) {
        // A grade too large for a[lo] is too large for every later one too.
        while (hi >= lo && a[lo] + a[hi] > target) hi--;
        if (hi < lo) break;
        count = (count + power[hi - lo]) % MOD; // lo is in; each of lo + 1..hi is in or out
    }
    free(a);
    free(power);
    return count;
}
