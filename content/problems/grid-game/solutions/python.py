class Solution:
    def gridGame(self, grid: List[List[int]]) -> int:
        # If the first robot turns down at column c, the second robot can only take
        # the top row right of c or the bottom row left of c.
        top_right = sum(grid[0])
        bottom_left = 0
        best = float("inf")
        for c in range(len(grid[0])):
            top_right -= grid[0][c]
            best = min(best, max(top_right, bottom_left))
            bottom_left += grid[1][c]
        return best
