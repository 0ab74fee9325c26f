int jump(int* nums, int numsSize) {
    int hops = 0, end = 0, farthest = 0;
    for (int i = 0; i < numsSize - 1; i++) {
        if (i + nums[i] > farthest) farthest = i + nums[i];
        if (i == end) {
            // every station of this level is seen; the next level ends at farthest
            hops++;
            end = farthest;
        }
    }
    return hops;
}
