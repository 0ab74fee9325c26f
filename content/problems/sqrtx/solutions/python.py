class Solution:
    def mySqrt(self, x: int) -> int:
        # Largest r with r * r <= x; r = 0 always qualifies.
        lo, hi = 0, x
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if mid * mid <= x:
                lo = mid
            else:
                hi = mid - 1
        return lo
