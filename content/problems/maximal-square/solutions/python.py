class Solution:
    def maximalSquare(self, matrix: List[List[str]]) -> int:
        n = len(matrix[0])
        # side[j]: the largest all-"1" square whose bottom-right corner is in column j of the current row.
        side = [0] * (n + 1)
        best = 0
        for row in matrix:
            diagonal = 0  # side[j - 1] of the previous row
            for j in range(1, n + 1):
                above = side[j]
                if row[j - 1] == "1":
                    side[j] = 1 + min(side[j - 1], above, diagonal)
                    best = max(best, side[j])
                else:
                    side[j] = 0
                diagonal = above
        return best * best
