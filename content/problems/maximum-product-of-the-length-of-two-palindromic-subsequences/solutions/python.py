class Solution:
    def maxProduct(self, s: str) -> int:
        n = len(s)
        # Length of the palindrome chosen by each bit mask of indices (0 if it is not one).
        pal = {}
        for mask in range(1, 1 << n):
            picked = [s[i] for i in range(n) if mask >> i & 1]
            if picked == picked[::-1]:
                pal[mask] = len(picked)
        best = 0
        masks = list(pal.items())
        for i, (a, la) in enumerate(masks):
            for b, lb in masks[i + 1:]:
                if a & b == 0:
                    best = max(best, la * lb)
        return best
