class Solution:
    def leastBricks(self, wall: List[List[int]]) -> int:
        # Count, for each distance from the left, how many rows have a joint there.
        joints = Counter()
        for row in wall:
            edge = 0
            for width in row[:-1]:  # the last brick ends at the wall's edge
                edge += width
                joints[edge] += 1
        return len(wall) - max(joints.values(), default=0)
