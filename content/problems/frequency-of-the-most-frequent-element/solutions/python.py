class Solution:
    def maxFrequency(self, nums: List[int], k: int) -> int:
        nums = sorted(nums)
        left = 0
        total = 0  # sum of nums[left..right]
        best = 0
        for right, top in enumerate(nums):
            total += top
            # Raising the whole window to `top` costs top * size - total.
            while top * (right - left + 1) - total > k:
                total -= nums[left]
                left += 1
            best = max(best, right - left + 1)
        return best
