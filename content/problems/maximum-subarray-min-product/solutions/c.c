int maxSumMinProduct(int* nums, int numsSize) {
    int n = numsSize;
    unsigned long long* prefix = malloc((n + 1) * sizeof(unsigned long long));
    int* left = malloc(n * sizeof(int));  /* nearest day to the left with fewer points */
    int* right = malloc(n * sizeof(int)); /* nearest day to the right with fewer points */
    int* stack = malloc(n * sizeof(int));
    int top = 0;
    prefix[0] = 0;
    for (int k = 0; k < n; k++) prefix[k + 1] = prefix[k] + (unsigned long long)nums[k];
    for (int i = 0; i < n; i++) {
        while (top > 0 && nums[stack[top - 1]] >= nums[i]) top--;
        left[i] = top > 0 ? stack[top - 1] : -1;
        stack[top++] = i;
    }
    top = 0;
    for (int i = n - 1; i >= 0; i--) {
        while (top > 0 && nums[stack[top - 1]] >= nums[i]) top--;
        right[i] = top > 0 ? stack[top - 1] : n;
        stack[top++] = i;
    }
    unsigned long long best = 0; /* a score can pass the signed 64-bit range */
    for (int i = 0; i < n; i++) {
        unsigned long long score = (unsigned long long)nums[i] * (prefix[right[i]] - prefix[left[i] + 1]);
        if (score > best) best = score;
    }
    free(prefix);
    free(left);
    free(right);
    free(stack);
    return (int)(best % 1000000007ULL);
}
