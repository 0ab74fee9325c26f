class Solution:
    def longestCommonPrefix(self, strs: List[str]) -> str:
        # Only the alphabetically smallest and largest strings can disagree earliest.
        lo, hi = min(strs), max(strs)
        i = 0
        while i < len(lo) and lo[i] == hi[i]:
            i += 1
        return lo[:i]
