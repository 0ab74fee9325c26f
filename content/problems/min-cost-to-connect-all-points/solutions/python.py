class Solution:
    def minCostConnectPoints(self, points: List[List[int]]) -> int:
        n = len(points)
        # Prim's algorithm on the complete graph, with an array instead of a heap: O(n^2), ideal for dense graphs.
        in_tree = [False] * n
        cheapest = [float("inf")] * n  # cheapest link from each point to the tree so far
        cheapest[0] = 0
        total = 0
        for _ in range(n):
            point = min((i for i in range(n) if not in_tree[i]), key=cheapest.__getitem__)
            in_tree[point] = True
            total += cheapest[point]
            x, y = points[point]
            for i in range(n):
                if not in_tree[i]:
                    cheapest[i] = min(cheapest[i], abs(points[i][0] - x) + abs(points[i][1] - y))
        return total
