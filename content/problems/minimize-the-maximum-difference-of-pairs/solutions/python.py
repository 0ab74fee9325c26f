class Solution:
    def minimizeMax(self, nums: List[int], p: int) -> int:
        nums = sorted(nums)

        def pairs_within(limit: int) -> int:
            # Greedily pair neighbours in sorted order whenever they are close enough.
            count, i = 0, 0
            while i + 1 < len(nums):
                if nums[i + 1] - nums[i] <= limit:
                    count += 1
                    i += 2
                else:
                    i += 1
            return count

        lo, hi = 0, nums[-1] - nums[0]
        while lo < hi:
            mid = (lo + hi) // 2
            if pairs_within(mid) >= p:
                hi = mid
            else:
                lo = mid + 1
        return lo
