class Solution:
    def rearrangeSticks(self, n: int, k: int) -> int:
        MOD = 10**9 + 7
        # ways[j]: orders of i sticks with j visible. Build them by adding a new shortest stick to an order
        # of the i - 1 longer ones: at the front it is visible, and in any of the other i - 1 places it is
        # hidden; either way the longer sticks keep their visibility.
        ways = [1] + [0] * k
        for i in range(1, n + 1):
            for j in range(min(i, k), 0, -1):
                ways[j] = (ways[j - 1] + (i - 1) * ways[j]) % MOD
            ways[0] = 0  # at least one stick is always visible
        return ways[k]
