double findMedianSortedArrays(int* nums1, int nums1Size, int* nums2, int nums2Size) {
    if (nums1Size > nums2Size) {
        return findMedianSortedArrays(nums2, nums2Size, nums1, nums1Size); // search the shorter one
    }
    int m = nums1Size, n = nums2Size;
    int half = (m + n + 1) / 2; // the left part's size; it holds the extra value of an odd total
    int lo = 0, hi = m;
    while (true) {
        int i = (lo + hi) / 2; // values of nums1 on the left
        int j = half - i;      // values of nums2 on the left
        // Values are within 10^6, so the int limits stand for minus and plus infinity.
        int aLeft = i > 0 ? nums1[i - 1] : INT_MIN;
        int aRight = i < m ? nums1[i] : INT_MAX;
        int bLeft = j > 0 ? nums2[j - 1] : INT_MIN;
        int bRight = j < n ? nums2[j] : INT_MAX;
        if (aLeft > bRight) {
            hi = i - 1; // too many values of nums1 on the left
        } else if (bLeft > aRight) {
            lo = i + 1; // too few values of nums1 on the left
        } else {
            int leftMax = aLeft > bLeft ? aLeft : bLeft;
            if ((m + n) % 2 == 1) return leftMax;
            int rightMin = aRight < bRight ? aRight : bRight;
            return (leftMax + rightMin) / 2.0;
        }
    }
}
