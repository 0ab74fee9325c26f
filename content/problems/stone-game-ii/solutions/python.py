class Solution:
    def stoneGameII(self, piles: List[int]) -> int:
        n = len(piles)
        # remaining[i]: stones in piles i..n-1. Both players share what remains, so the mover's best is
        # the rest minus the least the opponent can be held to.
        remaining = [0] * (n + 1)
        for i in range(n - 1, -1, -1):
            remaining[i] = remaining[i + 1] + piles[i]

        @lru_cache(maxsize=None)
        def most(i: int, m: int) -> int:
            if i + 2 * m >= n:
                return remaining[i]  # everything left can be taken at once
            return remaining[i] - min(most(i + x, max(m, x)) for x in range(1, 2 * m + 1))

        return most(0, 1)
