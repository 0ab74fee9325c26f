class Solution:
    def isSubsequence(self, s: str, t: str) -> bool:
        i = 0  # how many letters of s are matched so far
        for ch in t:
            if i < len(s) and s[i] == ch:
                i += 1
        return i == len(s)
