class Solution:
    def orangesRotting(self, grid: List[List[int]]) -> int:
        grid = [row[:] for row in grid]  # work on a copy: the caller's grid stays as it was
        rows, cols = len(grid), len(grid[0])
        rotten = [(r, c) for r in range(rows) for c in range(cols) if grid[r][c] == 2]
        fresh = sum(row.count(1) for row in grid)
        minutes = 0
        # Each round of this loop is one minute: every orange that rotted last minute infects its neighbours.
        while rotten and fresh:
            newly_rotten = []
            for r, c in rotten:
                for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                    if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] == 1:
                        grid[nr][nc] = 2
                        fresh -= 1
                        newly_rotten.append((nr, nc))
            rotten = newly_rotten
            minutes += 1
        return minutes if fresh == 0 else -1
