class Solution:
    def arrangeCoins(self, n: int) -> int:
        # The largest k with k * (k + 1) / 2 <= n.
        lo, hi = 1, n
        while lo < hi:
            k = (lo + hi + 1) // 2
            if k * (k + 1) // 2 <= n:
                lo = k
            else:
                hi = k - 1
        return lo
