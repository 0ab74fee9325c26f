class Solution:
    def minPathSum(self, grid: List[List[int]]) -> int:
        n = len(grid[0])
        # best[j]: the cheapest path to column j of the current row.
        best = [inf] * n
        best[0] = 0
        for row in grid:
            best[0] += row[0]
            for j in range(1, n):
                best[j] = row[j] + min(best[j], best[j - 1])  # from above or from the left
        return best[-1]
