class Solution:
    def generateMatrix(self, n: int) -> List[List[int]]:
        grid = [[0] * n for _ in range(n)]
        # Walk and turn right whenever the next cell is outside or already numbered.
        dr, dc = 0, 1
        r = c = 0
        for value in range(1, n * n + 1):
            grid[r][c] = value
            nr, nc = r + dr, c + dc
            if not (0 <= nr < n and 0 <= nc < n) or grid[nr][nc]:
                dr, dc = dc, -dr  # a right turn
            r, c = r + dr, c + dc
        return grid
