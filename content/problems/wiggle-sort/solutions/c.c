void wiggleSort(int* nums, int numsSize) {
    for (int i = 1; i < numsSize; i++) {
        // Odd positions must not be lower than the left neighbour, even ones not higher.
        bool wrongWay = i % 2 == 1 ? nums[i - 1] > nums[i] : nums[i - 1] < nums[i];
        if (wrongWay) {
            // The swap keeps the pair before valid, so nothing needs rechecking.
            int left = nums[i - 1];
            nums[i - 1] = nums[i];
            nums[i] = left;
        }
    }
}
