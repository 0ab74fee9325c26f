class Solution:
    def rotate(self, matrix: List[List[int]]) -> None:
        n = len(matrix)
        # A clockwise turn is a transpose (mirror across the main diagonal) followed by reversing each row.
        for i in range(n):
            for j in range(i + 1, n):
                matrix[i][j], matrix[j][i] = matrix[j][i], matrix[i][j]
        for row in matrix:
            row.reverse()
