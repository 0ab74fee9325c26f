class Solution:
    def numSubseq(self, nums: List[int], target: int) -> int:
        MOD = 10**9 + 7
        nums = sorted(nums)
        n = len(nums)
        doubles = [1] * n  # doubles[i] = 2^i mod MOD
        for i in range(1, n):
            doubles[i] = doubles[i - 1] * 2 % MOD
        count = 0
        lo, hi = 0, n - 1
        while lo <= hi:
            if nums[lo] + nums[hi] > target:
                hi -= 1
            else:
                # nums[lo] is the smallest; each of nums[lo+1..hi] may be in or out.
                count = (count + doubles[hi - lo]) % MOD
                lo += 1
        return count
