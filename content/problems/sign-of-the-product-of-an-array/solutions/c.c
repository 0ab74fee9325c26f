int arraySign(int* nums, int numsSize) {
    int sign = 1; // the sign of the product of the elements seen so far
    for (int i = 0; i < numsSize; i++) {
        if (nums[i] == 0) return 0; // zero absorbs every later factor
        if (nums[i] < 0) sign = -sign;
    }
    return sign;
}
