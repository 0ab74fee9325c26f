class Solution:
    def isBipartite(self, graph: List[List[int]]) -> bool:
        side = [-1] * len(graph)  # -1 = not coloured yet, otherwise 0 or 1
        for start in range(len(graph)):
            if side[start] != -1:
                continue
            # Colour each part by breadth-first search, alternating the side along every edge.
            side[start] = 0
            queue = deque([start])
            while queue:
                node = queue.popleft()
                for nxt in graph[node]:
                    if side[nxt] == -1:
                        side[nxt] = 1 - side[node]
                        queue.append(nxt)
                    elif side[nxt] == side[node]:
                        return False
        return True
