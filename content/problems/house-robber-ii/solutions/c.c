static int robLine(const int* houses, int count) {
    int prevPrev = 0, prev = 0;
    for (int i = 0; i < count; i++) {
        int take = prevPrev + houses[i];
        int current = take > prev ? take : prev;
        prevPrev = prev;
        prev = current;
    }
    return prev;
}

int rob(int* nums, int numsSize) {
    if (numsSize == 1) return nums[0];
    /* house 0 and house n - 1 are neighbours, so one of them is always left out */
    int withoutFirst = robLine(nums + 1, numsSize - 1);
    int withoutLast = robLine(nums, numsSize - 1);
    return withoutFirst > withoutLast ? withoutFirst : withoutLast;
}
