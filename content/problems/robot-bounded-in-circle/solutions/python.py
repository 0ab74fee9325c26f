class Solution:
    def isRobotBounded(self, instructions: str) -> bool:
        x = y = 0
        dx, dy = 0, 1  # facing north
        for step in instructions:
            if step == "G":
                x, y = x + dx, y + dy
            elif step == "L":
                dx, dy = -dy, dx
            else:
                dx, dy = dy, -dx
        # Back at the start, or facing a new direction: at most four runs bring it back home.
        return (x, y) == (0, 0) or (dx, dy) != (0, 1)
