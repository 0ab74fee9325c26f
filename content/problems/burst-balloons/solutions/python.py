class Solution:
    def maxCoins(self, nums: List[int]) -> int:
        values = [1] + nums + [1]
        n = len(values)
        # best[l][r]: the most coins from popping every balloon strictly between l and r, which both stay.
        # Choosing the balloon k popped last splits the range, because l and r are its neighbours then.
        best = [[0] * n for _ in range(n)]
        for gap in range(2, n):
            for left in range(n - gap):
                right = left + gap
                edge = values[left] * values[right]
                best[left][right] = max(
                    best[left][k] + edge * values[k] + best[k][right] for k in range(left + 1, right)
                )
        return best[0][n - 1]
