class Solution:
    def minReorder(self, n: int, connections: List[List[int]]) -> int:
        # Store each road in both directions, flagged with whether it points away from the walker.
        neighbours = [[] for _ in range(n)]
        for a, b in connections:
            neighbours[a].append((b, 1))  # walking a -> b follows the road: it points away from 0
            neighbours[b].append((a, 0))
        flips = 0
        visited = [False] * n
        visited[0] = True
        stack = [0]
        while stack:
            city = stack.pop()
            for nxt, away in neighbours[city]:
                if not visited[nxt]:
                    visited[nxt] = True
                    flips += away
                    stack.append(nxt)
        return flips
