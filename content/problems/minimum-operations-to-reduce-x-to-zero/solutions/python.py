class Solution:
    def minOperations(self, nums: List[int], x: int) -> int:
        # Removing from the ends leaves a middle block summing to total - x; make that block as long as possible.
        keep = sum(nums) - x
        if keep < 0:
            return -1
        longest = -1
        total = 0
        left = 0
        for right, value in enumerate(nums):
            total += value
            while total > keep:
                total -= nums[left]
                left += 1
            if total == keep:
                longest = max(longest, right - left + 1)
        return -1 if longest == -1 else len(nums) - longest
