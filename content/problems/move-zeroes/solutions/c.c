void moveZeroes(int* nums, int numsSize) {
    int slot = 0; // nums[0..slot) are the kept values, nums[slot..i) are zeros
    for (int i = 0; i < numsSize; i++) {
        if (nums[i] != 0) {
            int held = nums[slot];
            nums[slot++] = nums[i];
            nums[i] = held;
        }
    }
}
