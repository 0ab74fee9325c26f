class Solution:
    def minEatingSpeed(self, piles: List[int], h: int) -> int:
        def hours(rate: int) -> int:
            return sum((p + rate - 1) // rate for p in piles)

        lo, hi = 1, max(piles)
        while lo < hi:
            mid = (lo + hi) // 2
            if hours(mid) <= h:
                hi = mid  # fast enough; try slower
            else:
                lo = mid + 1
        return lo
