class Solution:
    def eventualSafeNodes(self, graph: List[List[int]]) -> List[int]:
        n = len(graph)
        # Peel terminal nodes off backwards: a node is safe once all its edges lead to safe nodes.
        incoming = [[] for _ in range(n)]
        unsafe_out = [len(edges) for edges in graph]
        for node, edges in enumerate(graph):
            for nxt in edges:
                incoming[nxt].append(node)
        queue = deque(node for node in range(n) if unsafe_out[node] == 0)
        safe = [False] * n
        while queue:
            node = queue.popleft()
            safe[node] = True
            for prev in incoming[node]:
                unsafe_out[prev] -= 1
                if unsafe_out[prev] == 0:
                    queue.append(prev)
        return [node for node in range(n) if safe[node]]
