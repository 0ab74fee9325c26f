class Solution:
    def climbStairs(self, n: int) -> int:
        # The last move is a single or a double step: ways(i) = ways(i - 1) + ways(i - 2).
        before, current = 1, 1  # ways to stand on step 0 and on step 1
        for _ in range(n - 1):
            before, current = current, before + current
        return current
