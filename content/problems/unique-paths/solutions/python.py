class Solution:
    def uniquePaths(self, m: int, n: int) -> int:
        # row[j]: paths to column j of the current row; a cell is reached from above or from the left.
        row = [1] * n
        for _ in range(1, m):
            for j in range(1, n):
                row[j] += row[j - 1]
        return row[-1]
