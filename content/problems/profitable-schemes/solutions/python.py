class Solution:
    def profitableSchemes(self, n: int, minProfit: int, group: List[int], profit: List[int]) -> int:
        MOD = 10**9 + 7
        # schemes[m][p]: subsets of the projects so far using exactly m members with profit p, where any
        # profit of minProfit or more is counted as minProfit.
        schemes = [[0] * (minProfit + 1) for _ in range(n + 1)]
        schemes[0][0] = 1
        for need, gain in zip(group, profit):
            # Downwards in members, so each project is taken at most once.
            for m in range(n, need - 1, -1):
                for p in range(minProfit, -1, -1):
                    capped = min(minProfit, p + gain)
                    schemes[m][capped] = (schemes[m][capped] + schemes[m - need][p]) % MOD
        return sum(schemes[m][minProfit] for m in range(n + 1)) % MOD
