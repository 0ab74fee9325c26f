class Solution:
    def maxProbability(self, n: int, edges: list[list[int]], succProb: list[float],
                       startNode: int, endNode: int) -> float:
        neighbours = [[] for _ in range(n)]
        for (a, b), p in zip(edges, succProb):
            neighbours[a].append((b, p))
            neighbours[b].append((a, p))
        # Dijkstra with a max-heap (negated keys): multiplying by p <= 1 never makes a path more likely.
        best = [0.0] * n
        best[startNode] = 1.0
        heap = [(-1.0, startNode)]
        while heap:
            neg, node = heapq.heappop(heap)
            chance = -neg
            if node == endNode:
                return chance
            if chance < best[node]:
                continue
            for nxt, p in neighbours[node]:
                if chance * p > best[nxt]:
                    best[nxt] = chance * p
                    heapq.heappush(heap, (-best[nxt], nxt))
        return 0
