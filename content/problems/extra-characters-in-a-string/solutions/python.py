class Solution:
    def minExtraChar(self, s: str, dictionary: List[str]) -> int:
        words = set(dictionary)
        n = len(s)
        # best[i]: the fewest extra characters in the suffix s[i:].
        best = [0] * (n + 1)
        for i in range(n - 1, -1, -1):
            best[i] = best[i + 1] + 1  # s[i] is left over
            for j in range(i + 1, n + 1):
                if s[i:j] in words:
                    best[i] = min(best[i], best[j])
        return best[0]
