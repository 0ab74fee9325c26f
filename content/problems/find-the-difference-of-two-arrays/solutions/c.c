#define OFFSET 1000             // values lie in -1000..1000
#define RANGE (2 * OFFSET + 1)

// Appends the distinct values of mine that theirs lacks; theirsHas is theirs as a presence table.
static int* onlyIn(const int* mine, int mineSize, const bool* theirsHas, int* size) {
    bool listed[RANGE] = {false};
    int* result = malloc((mineSize > 0 ? mineSize : 1) * sizeof(int));
    *size = 0;
    for (int i = 0; i < mineSize; i++) {
        int slot = mine[i] + OFFSET;
        if (!theirsHas[slot] && !listed[slot]) {
            listed[slot] = true;
            result[(*size)++] = mine[i];
        }
    }
    return result;
}

int** findDifference(int* nums1, int nums1Size, int* nums2, int nums2Size, int* returnSize,
                     int** returnColumnSizes) {
    // With values in a small range, a table of flags is the hash set.
    bool has1[RANGE] = {false}, has2[RANGE] = {false};
    for (int i = 0; i < nums1Size; i++) has1[nums1[i] + OFFSET] = true;
    for (int i = 0; i < nums2Size; i++) has2[nums2[i] + OFFSET] = true;

    int** result = malloc(2 * sizeof(int*));
    *returnColumnSizes = malloc(2 * sizeof(int));
    result[0] = onlyIn(nums1, nums1Size, has2, &(*returnColumnSizes)[0]);
    result[1] = onlyIn(nums2, nums2Size, has1, &(*returnColumnSizes)[1]);
    *returnSize = 2;
    return result;
}
