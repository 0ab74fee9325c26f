class Solution:
    def calcEquation(self, equations: list[list[str]], values: list[float],
                     queries: list[list[str]]) -> list[float]:
        # Weighted graph: an edge a -> b with weight k means a / b = k.
        ratios = defaultdict(dict)
        for (a, b), k in zip(equations, values):
            ratios[a][b] = k
            ratios[b][a] = 1 / k

        def divide(start: str, goal: str) -> float:
            if start not in ratios or goal not in ratios:
                return -1.0
            # Breadth-first, carrying start / node along the way.
            seen = {start}
            queue = deque([(start, 1.0)])
            while queue:
                node, value = queue.popleft()
                if node == goal:
                    return value
                for nxt, k in ratios[node].items():
                    if nxt not in seen:
                        seen.add(nxt)
                        queue.append((nxt, value * k))
            return -1.0

        return [divide(c, d) for c, d in queries]
