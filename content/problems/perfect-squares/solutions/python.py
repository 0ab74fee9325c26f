class Solution:
    def numSquares(self, n: int) -> int:
        squares = [k * k for k in range(1, isqrt(n) + 1)]
        # fewest[t]: the fewest squares that add up to t.
        fewest = [0] + [n] * n
        for total in range(1, n + 1):
            for sq in squares:
                if sq > total:
                    break
                fewest[total] = min(fewest[total], fewest[total - sq] + 1)
        return fewest[n]
