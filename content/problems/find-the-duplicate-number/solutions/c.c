int findDuplicate(int* nums, int numsSize) {
    // Index i links to index nums[i]; the repeated value is where the cycle starts.
    int slow = 0, fast = 0;
    do {
        slow = nums[slow];
        fast = nums[nums[fast]];
    } while (slow != fast);
    int finder = 0;
    while (finder != slow) {
        finder = nums[finder];
        slow = nums[slow];
    }
    return slow;
}
