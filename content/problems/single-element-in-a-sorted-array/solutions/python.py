class Solution:
    def singleNonDuplicate(self, nums: List[int]) -> int:
        # Before the single value, pairs start at even indices; after it, at odd ones.
        lo, hi = 0, len(nums) - 1
        while lo < hi:
            mid = (lo + hi) // 2
            if mid % 2 == 1:
                mid -= 1  # look at the pair that should start at an even index
            if nums[mid] == nums[mid + 1]:
                lo = mid + 2
            else:
                hi = mid
        return nums[lo]
