class Solution:
    def largestPathValue(self, colors: str, edges: List[List[int]]) -> int:
        n = len(colors)
        out = [[] for _ in range(n)]
        indegree = [0] * n
        for a, b in edges:
            out[a].append(b)
            indegree[b] += 1
        # best[v][c]: the most nodes of colour c on a path that ends at v.
        best = [[0] * 26 for _ in range(n)]
        queue = deque(v for v in range(n) if indegree[v] == 0)
        processed = 0
        answer = 0
        while queue:
            v = queue.popleft()
            processed += 1
            best[v][ord(colors[v]) - ord("a")] += 1
            answer = max(answer, max(best[v]))
            for w in out[v]:
                row_v, row_w = best[v], best[w]
                for c in range(26):
                    if row_v[c] > row_w[c]:
                        row_w[c] = row_v[c]
                indegree[w] -= 1
                if indegree[w] == 0:
                    queue.append(w)
        # Nodes on a cycle never reach indegree 0.
        return answer if processed == n else -1
