static void swap(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

void sortColors(int* nums, int numsSize) {
    // [0, low) holds 0s, [low, mid) 1s, [mid, high] is unexplored, (high, n - 1] holds 2s.
    int low = 0, mid = 0, high = numsSize - 1;
    while (mid <= high) {
        if (nums[mid] == 0) {
            swap(&nums[low++], &nums[mid++]);
        } else if (nums[mid] == 1) {
            mid++;
        } else {
            swap(&nums[mid], &nums[high--]); // the value swapped in from high is still unexplored
        }
    }
}
