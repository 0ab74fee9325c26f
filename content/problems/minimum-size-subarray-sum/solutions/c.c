int minSubArrayLen(int target, int* nums, int numsSize) {
    int best = numsSize + 1;
    int total = 0, left = 0;  // total: climb of nums[left..right], at most 10^9
    for (int right = 0; right < numsSize; right++) {
        total += nums[right];
        // Shed stages from the left for as long as the run still climbs enough.
        while (total >= target) {
            if (right - left + 1 < best) best = right - left + 1;
            total -= nums[left++];
        }
    }
    return best <= numsSize ? best : 0;
}
