class Solution:
    def countPalindromicSubsequence(self, s: str) -> int:
        total = 0
        for ch in set(s):
            first, last = s.find(ch), s.rfind(ch)
            # Any letter strictly between the outermost pair can be the middle.
            if last - first > 1:
                total += len(set(s[first + 1:last]))
        return total
