class Solution:
    def findMaxForm(self, strs: List[str], M: int, N: int) -> int:
        # most[z][o]: the largest subset of the strings seen so far using at most z zeros and o ones.
        most = [[0] * (N + 1) for _ in range(M + 1)]
        for s in strs:
            zeros, ones = s.count("0"), s.count("1")
            # Downwards in both budgets, so each string is used at most once.
            for z in range(M, zeros - 1, -1):
                for o in range(N, ones - 1, -1):
                    most[z][o] = max(most[z][o], most[z - zeros][o - ones] + 1)
        return most[M][N]
