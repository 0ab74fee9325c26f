class Solution:
    def minCostClimbingStairs(self, cost: List[int]) -> int:
        # Cheapest toll paid so far when arriving at a position (before paying for it).
        # Positions 0 and 1 are free starting points.
        two_back, one_back = 0, 0
        for i in range(2, len(cost) + 1):
            two_back, one_back = one_back, min(one_back + cost[i - 1], two_back + cost[i - 2])
        return one_back
