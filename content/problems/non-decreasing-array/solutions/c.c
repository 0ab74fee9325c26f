bool checkPossibility(int* nums, int numsSize) {
    bool changed = false;
    int prev = nums[0]; // the previous element's value after any repair
    for (int i = 1; i < numsSize; i++) {
        if (nums[i] >= prev) {
            prev = nums[i];
            continue;
        }
        if (changed) return false;
        changed = true;
        // Lowering the previous element keeps values small, if it stays above the one before it.
        if (i < 2 || nums[i - 2] <= nums[i]) prev = nums[i];
        // Otherwise the current element is raised to prev, and prev stays.
    }
    return true;
}
