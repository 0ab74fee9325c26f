class Solution:
    def shortestAlternatingPaths(self, n: int, redEdges: List[List[int]],
                                 blueEdges: List[List[int]]) -> List[int]:
        RED, BLUE = 0, 1
        out = [[[] for _ in range(n)] for _ in range(2)]  # out[colour][node]
        for a, b in redEdges:
            out[RED][a].append(b)
        for a, b in blueEdges:
            out[BLUE][a].append(b)
        # A state is (node, colour of the edge that led there); the next edge must have the other colour.
        answer = [-1] * n
        seen = {(0, RED), (0, BLUE)}
        queue = deque([(0, RED, 0), (0, BLUE, 0)])
        while queue:
            node, colour, length = queue.popleft()
            if answer[node] == -1:
                answer[node] = length
            other = 1 - colour
            for nxt in out[other][node]:
                if (nxt, other) not in seen:
                    seen.add((nxt, other))
                    queue.append((nxt, other, length + 1))
        return answer
