int lengthOfLIS(int* nums, int numsSize) {
    int* tails = malloc(sizeof(int) * numsSize); /* smallest end of a length-(k + 1) subsequence */
    int size = 0;
    for (int i = 0; i < numsSize; i++) {
        int lo = 0, hi = size; /* find the first tail >= nums[i] */
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (tails[mid] < nums[i]) lo = mid + 1;
            else hi = mid;
        }
        tails[lo] = nums[i];
        if (lo == size) size++;
    }
    free(tails);
    return size;
}
