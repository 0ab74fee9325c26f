class Solution:
    def pivotIndex(self, nums: List[int]) -> int:
        total = sum(nums)
        left = 0
        for i, x in enumerate(nums):
            # The right side is whatever is left of the total after the left side and x.
            if left == total - left - x:
                return i
            left += x
        return -1
