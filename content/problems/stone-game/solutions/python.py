class Solution:
    def stoneGame(self, piles: List[int]) -> bool:
        n = len(piles)
        # lead[i][j]: how many stones the player to move can finish ahead by on piles[i..j].
        lead = [[0] * n for _ in range(n)]
        for i in range(n):
            lead[i][i] = piles[i]
        for length in range(2, n + 1):
            for i in range(n - length + 1):
                j = i + length - 1
                lead[i][j] = max(piles[i] - lead[i + 1][j], piles[j] - lead[i][j - 1])
        return lead[0][n - 1] > 0
