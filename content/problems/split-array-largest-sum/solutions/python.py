class Solution:
    def splitArray(self, nums: List[int], k: int) -> int:
        def parts_needed(limit: int) -> int:
            parts, running = 1, 0
            for x in nums:
                if running + x > limit:
                    parts += 1
                    running = 0
                running += x
            return parts

        # A limit that needs at most k parts can always be split into exactly k.
        lo, hi = max(nums), sum(nums)
        while lo < hi:
            mid = (lo + hi) // 2
            if parts_needed(mid) <= k:
                hi = mid
            else:
                lo = mid + 1
        return lo
