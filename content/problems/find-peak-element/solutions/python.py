class Solution:
    def findPeakElement(self, nums: List[int]) -> int:
        low, high = 0, len(nums) - 1
        while low < high:
            middle = (low + high) // 2
            # Walking uphill always ends at a peak, because the far edge counts as lower.
            if nums[middle] < nums[middle + 1]:
                low = middle + 1
            else:
                high = middle
        return low
