class Solution:
    def maxProduct(self, s: str) -> int:
        n = len(s)
        full = (1 << n) - 1
        # Length of the palindrome picked by each bit mask of indices, for the masks that pick one.
        pal = {}
        for mask in range(1, full + 1):
            picked = [s[i] for i in range(n) if mask >> i & 1]
            if picked == picked[::-1]:
                pal[mask] = len(picked)
        best = 0
        for a, length_a in pal.items():
            # Only masks inside the complement of a are disjoint from it: walk its submasks.
            rest = full ^ a
            b = rest
            while b:
                if b in pal:
                    best = max(best, length_a * pal[b])
                b = (b - 1) & rest
        return best
