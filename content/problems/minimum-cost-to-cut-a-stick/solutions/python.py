class Solution:
    def minCost(self, n: int, cuts: List[int]) -> int:
        points = [0] + sorted(cuts) + [n]
        size = len(points)
        # cost[a][b]: the cheapest way to make every cut strictly between points[a] and points[b]. The first
        # of them, at points[k], costs the whole piece's length and splits the range in two.
        cost = [[0] * size for _ in range(size)]
        for gap in range(2, size):
            for a in range(size - gap):
                b = a + gap
                cost[a][b] = points[b] - points[a] + min(cost[a][k] + cost[k][b] for k in range(a + 1, b))
        return cost[0][size - 1]
