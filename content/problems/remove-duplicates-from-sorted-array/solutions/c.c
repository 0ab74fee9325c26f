int removeDuplicates(int* nums, int numsSize) {
    int k = 1; // nums[0..k) holds each distinct value seen so far, once
    for (int i = 1; i < numsSize; i++) {
        if (nums[i] != nums[k - 1]) nums[k++] = nums[i];
    }
    return k;
}
