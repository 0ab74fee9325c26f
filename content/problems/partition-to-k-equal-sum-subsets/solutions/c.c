// memo values: 0 unknown, 1 works, 2 fails.
// openSum is forced by mask: the used cards' sum modulo target.
static bool solve(int mask, int openSum, const int* nums, int n, int target, signed char* memo) {
    // All cards placed: no step lets a group pass target and the total is k times target, so every
    // group closed at exactly target.
    if (mask == (1 << n) - 1) return true;
    if (memo[mask] != 0) return memo[mask] == 1;
    bool result = false;
    for (int i = 0; i < n && !result; i++) {
        if (!(mask & (1 << i)) && openSum + nums[i] <= target) {
            // The modulo closes a full group: with target 5, openSum 3 plus card 2 gives 5 % 5 =
            // 0, so the next card opens a new group.
            result = solve(mask | (1 << i), (openSum + nums[i]) % target, nums, n, target, memo);
        }
    }
    memo[mask] = result ? 1 : 2;
    return result;
}

bool canPartitionKSubsets(int* nums, int numsSize, int k) {
    int total = 0, largest = 0;
    for (int i = 0; i < numsSize; i++) {
        total += nums[i];
        if (nums[i] > largest) largest = nums[i];
    }
    if (total % k != 0 || largest > total / k) return false;
    signed char* memo = calloc((size_t)1 << numsSize, 1);
    bool result = solve(0, 0, nums, numsSize, total / k, memo);
    free(memo);
    return result;
}
