bool validPartition(int* nums, int numsSize) {
    /* ok for the prefixes of length i-3, i-2, i-1 (negative lengths are impossible) */
    bool p3 = false, p2 = false, p1 = true;
    for (int i = 0; i < numsSize; i++) {
        bool cur = p2 && i >= 1 && nums[i - 1] == nums[i];
        if (!cur && p3 && i >= 2) {
            int c = nums[i - 2], a = nums[i - 1], b = nums[i];
            cur = (c == a && a == b) || (c + 1 == a && a + 1 == b);
        }
        p3 = p2;
        p2 = p1;
        p1 = cur;
    }
    return p1;
}
