int removeElement(int* nums, int numsSize, int val) {
    int i = 0, n = numsSize;  // nums[0..n) is the part still in play
    while (i < n) {
        if (nums[i] == val) {
            nums[i] = nums[n - 1];  // the last live element fills the hole
            n--;                    // stay at i: the moved element is unchecked
        } else {
            i++;
        }
    }
    return n;
}
