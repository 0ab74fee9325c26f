int maxProduct(int* nums, int numsSize) {
    int high = nums[0], low = nums[0], best = nums[0]; /* extreme products of a run ending here */
    for (int i = 1; i < numsSize; i++) {
        int x = nums[i], a = x * high, b = x * low;
        /* a negative x swaps the roles of high and low */
        high = x;
        if (a > high) high = a;
        if (b > high) high = b;
        low = x;
        if (a < low) low = a;
        if (b < low) low = b;
        if (high > best) best = high;
    }
    return best;
}
