/* Longest common subsequence of the two arrays, kept in one row sized to the shorter array. Each
   element of the longer array rewrites the row left to right in place. */
int maxUncrossedLines(int* nums1, int nums1Size, int* nums2, int nums2Size) {
    int* longer = nums1Size >= nums2Size ? nums1 : nums2;
    int* shorter = nums1Size >= nums2Size ? nums2 : nums1;
    int longSize = nums1Size >= nums2Size ? nums1Size : nums2Size;
    int shortSize = nums1Size >= nums2Size ? nums2Size : nums1Size;
    int* row = calloc(shortSize + 1, sizeof(int)); /* row[j]: best for the pegs seen so far against shorter[:j] */
    for (int i = 0; i < longSize; i++) {
        int diagonal = 0; /* the previous row's entry at j - 1 */
        for (int j = 1; j <= shortSize; j++) {
            int above = row[j];
            if (longer[i] == shorter[j - 1]) {
                row[j] = diagonal + 1;
            } else {
                row[j] = above > row[j - 1] ? above : row[j - 1];
            }
            /* Saved before row[j+1] is overwritten, this becomes the next column's diagonal. */
            diagonal = above;
        }
    }
    int answer = row[shortSize];
    free(row);
    return answer;
}
