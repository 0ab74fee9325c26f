class Solution:
    def closedIsland(self, grid: List[List[int]]) -> int:
        rows, cols = len(grid), len(grid[0])
        seen = [[False] * cols for _ in range(rows)]
        closed = 0
        for r in range(rows):
            for c in range(cols):
                if grid[r][c] != 0 or seen[r][c]:
                    continue
                # Explore the whole island and note whether any square of it is on the border.
                touches_edge = False
                seen[r][c] = True
                stack = [(r, c)]
                while stack:
                    y, x = stack.pop()
                    if y in (0, rows - 1) or x in (0, cols - 1):
                        touches_edge = True
                    for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                        if 0 <= ny < rows and 0 <= nx < cols and grid[ny][nx] == 0 and not seen[ny][nx]:
                            seen[ny][nx] = True
                            stack.append((ny, nx))
                if not touches_edge:
                    closed += 1
        return closed
