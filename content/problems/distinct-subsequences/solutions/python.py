class Solution:
    def numDistinct(self, s: str, t: str) -> int:
        # ways[j]: subsequences of the part of s seen so far that spell t[:j].
        ways = [1] + [0] * len(t)
        for ch in s:
            # Backwards, so this character of s is used at most once per subsequence.
            for j in range(len(t), 0, -1):
                if t[j - 1] == ch:
                    ways[j] += ways[j - 1]
        return ways[len(t)]
