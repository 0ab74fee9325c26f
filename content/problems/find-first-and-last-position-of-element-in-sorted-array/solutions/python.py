class Solution:
    def searchRange(self, nums: List[int], target: int) -> List[int]:
        def first_at_least(value: int) -> int:
            lo, hi = 0, len(nums)
            while lo < hi:
                mid = (lo + hi) // 2
                if nums[mid] < value:
                    lo = mid + 1
                else:
                    hi = mid
            return lo

        start = first_at_least(target)
        if start == len(nums) or nums[start] != target:
            return [-1, -1]
        # The run of target ends just before the first value above it.
        return [start, first_at_least(target + 1) - 1]
