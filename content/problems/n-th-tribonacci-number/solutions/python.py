class Solution:
    def tribonacci(self, n: int) -> int:
        a, b, c = 0, 1, 1  # T(i), T(i + 1), T(i + 2), starting at i = 0
        for _ in range(n):
            a, b, c = b, c, a + b + c
        return a
