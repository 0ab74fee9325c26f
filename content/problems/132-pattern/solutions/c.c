bool find132pattern(int* nums, int numsSize) {
    // `third` is the largest value read so far with a larger value to its left.
    long long third = LLONG_MIN;
    int* larger = malloc(sizeof(int) * numsSize); // waiting values, decreasing from bottom to top
    int size = 0;
    bool found = false;
    for (int i = numsSize - 1; i >= 0 && !found; i--) {
        int x = nums[i];
        if (x < third) {
            found = true; // x is the "1"
        } else {
            while (size > 0 && larger[size - 1] < x) third = larger[--size]; // x is a "3" for it
            larger[size++] = x;
        }
    }
    free(larger);
    return found;
}
