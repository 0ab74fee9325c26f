class Solution:
    def numEnclaves(self, grid: List[List[int]]) -> int:
        rows, cols = len(grid), len(grid[0])
        # Start from the land on the border and mark everything a walk can reach from there.
        escape = deque((r, c) for r in range(rows) for c in range(cols)
                       if grid[r][c] == 1 and (r in (0, rows - 1) or c in (0, cols - 1)))
        reachable = set(escape)
        while escape:
            r, c = escape.popleft()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < rows and 0 <= nc < cols and grid[nr][nc] == 1 and (nr, nc) not in reachable:
                    reachable.add((nr, nc))
                    escape.append((nr, nc))
        land = sum(map(sum, grid))
        return land - len(reachable)
