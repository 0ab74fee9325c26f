class Solution:
    def shiftGrid(self, grid: List[List[int]], k: int) -> List[List[int]]:
        m, n = len(grid), len(grid[0])
        # Read row by row, the grid is one circular list, and a shift rotates it by one.
        flat = [x for row in grid for x in row]
        k %= m * n
        flat = flat[-k:] + flat[:-k] if k else flat
        return [flat[r * n : (r + 1) * n] for r in range(m)]
