class Solution:
    def searchInsert(self, nums: List[int], target: int) -> int:
        # Find the first index whose value is at least target.
        lo, hi = 0, len(nums)
        while lo < hi:
            mid = (lo + hi) // 2
            if nums[mid] < target:
                lo = mid + 1
            else:
                hi = mid
        return lo
