class Solution:
    def maxSubArray(self, nums: List[int]) -> int:
        # The best run ending here either extends the previous run or starts afresh.
        best = current = nums[0]
        for x in nums[1:]:
            current = max(x, current + x)
            best = max(best, current)
        return best
