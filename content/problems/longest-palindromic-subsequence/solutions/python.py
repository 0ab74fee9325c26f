class Solution:
    def longestPalindromeSubseq(self, s: str) -> int:
        n = len(s)
        # below[j]: the answer for s[i + 1 .. j]; current[j]: the answer for s[i .. j].
        below = [0] * n
        for i in range(n - 1, -1, -1):
            current = [0] * n
            current[i] = 1
            for j in range(i + 1, n):
                if s[i] == s[j]:
                    current[j] = below[j - 1] + 2
                else:
                    current[j] = max(below[j], current[j - 1])
            below = current
        return below[n - 1]
