class Solution:
    def shortestBridge(self, grid: List[List[int]]) -> int:
        n = len(grid)
        steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
        start = next((r, c) for r in range(n) for c in range(n) if grid[r][c] == 1)
        # Collect the first island with a depth-first search, marking its squares 2.
        island = [start]
        grid[start[0]][start[1]] = 2
        stack = [start]
        while stack:
            r, c = stack.pop()
            for dr, dc in steps:
                nr, nc = r + dr, c + dc
                if 0 <= nr < n and 0 <= nc < n and grid[nr][nc] == 1:
                    grid[nr][nc] = 2
                    island.append((nr, nc))
                    stack.append((nr, nc))
        # Grow outwards from the whole first island, one ring of water at a time, until the second is touched.
        frontier = island
        filled = 0
        while frontier:
            grown = []
            for r, c in frontier:
                for dr, dc in steps:
                    nr, nc = r + dr, c + dc
                    if 0 <= nr < n and 0 <= nc < n:
                        if grid[nr][nc] == 1:
                            return filled
                        if grid[nr][nc] == 0:
                            grid[nr][nc] = 2
                            grown.append((nr, nc))
            frontier = grown
            filled += 1
        return -1
