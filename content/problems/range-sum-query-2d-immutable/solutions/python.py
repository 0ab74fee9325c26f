class NumMatrix:
    def __init__(self, matrix: List[List[int]]):
        m, n = len(matrix), len(matrix[0])
        # total[r][c] is the sum of the rectangle from (0, 0) to (r - 1, c - 1).
        self.total = [[0] * (n + 1) for _ in range(m + 1)]
        for r in range(m):
            for c in range(n):
                self.total[r + 1][c + 1] = (
                    matrix[r][c] + self.total[r][c + 1] + self.total[r + 1][c] - self.total[r][c]
                )

    def sumRegion(self, row1: int, col1: int, row2: int, col2: int) -> int:
        t = self.total
        # Inclusion-exclusion: the big rectangle minus the strips above and to the left.
        return t[row2 + 1][col2 + 1] - t[row1][col2 + 1] - t[row2 + 1][col1] + t[row1][col1]
