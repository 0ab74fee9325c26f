class Solution:
    def integerBreak(self, n: int) -> int:
        # best[i]: the largest product for a length i that may also stay whole (only allowed below n).
        best = [0, 1] + [0] * (n - 1)
        for total in range(2, n + 1):
            # The first piece is `first`; the rest may stay whole or be split further.
            best[total] = max(first * max(total - first, best[total - first]) for first in range(1, total))
        return best[n]
