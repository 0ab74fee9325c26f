int removeDuplicates(int* nums, int numsSize) {
    int k = 0;
    for (int i = 0; i < numsSize; i++) {
        // The value may stay unless the front already ends with two copies of it.
        if (k < 2 || nums[k - 2] != nums[i]) nums[k++] = nums[i];
    }
    return k;
}
