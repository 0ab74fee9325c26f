class Solution:
    def longestIncreasingPath(self, matrix: List[List[int]]) -> int:
        m, n = len(matrix), len(matrix[0])
        # Process cells from the highest value down: a cell's longest climb is one more than the best
        # climb of any strictly higher neighbour, and those are already known.
        longest = [[1] * n for _ in range(m)]
        cells = sorted(((matrix[i][j], i, j) for i in range(m) for j in range(n)), reverse=True)
        for value, i, j in cells:
            for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                a, b = i + di, j + dj
                if 0 <= a < m and 0 <= b < n and matrix[a][b] > value:
                    longest[i][j] = max(longest[i][j], longest[a][b] + 1)
        return max(max(row) for row in longest)
