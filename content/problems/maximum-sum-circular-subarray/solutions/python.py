class Solution:
    def maxSubarraySumCircular(self, nums: List[int]) -> int:
        # A wrapping subarray is the whole array minus a non-wrapping one, so track both
        # the largest and the smallest ordinary subarray sum.
        total = 0
        best_max = cur_max = nums[0]
        best_min = cur_min = nums[0]
        for i, x in enumerate(nums):
            total += x
            if i == 0:
                continue
            cur_max = max(x, cur_max + x)
            best_max = max(best_max, cur_max)
            cur_min = min(x, cur_min + x)
            best_min = min(best_min, cur_min)
        # When every number is negative, removing the smallest subarray would leave nothing.
        if best_max < 0:
            return best_max
        return max(best_max, total - best_min)
