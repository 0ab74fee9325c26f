class Solution:
    def missingNumber(self, nums: List[int]) -> int:
        n = len(nums)
        # The whole range sums to n * (n + 1) / 2; the shortfall is the missing number.
        return n * (n + 1) // 2 - sum(nums)
