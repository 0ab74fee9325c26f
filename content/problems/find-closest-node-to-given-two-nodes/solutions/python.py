class Solution:
    def closestMeetingNode(self, edges: List[int], node1: int, node2: int) -> int:
        n = len(edges)

        def distances(start: int) -> List[int]:
            # Each node has at most one way out, so the walk from start is a single path.
            dist = [-1] * n
            node, steps = start, 0
            while node != -1 and dist[node] == -1:
                dist[node] = steps
                node, steps = edges[node], steps + 1
            return dist

        d1, d2 = distances(node1), distances(node2)
        best, best_node = None, -1
        for node in range(n):
            if d1[node] >= 0 and d2[node] >= 0:
                worst = max(d1[node], d2[node])
                if best is None or worst < best:
                    best, best_node = worst, node
        return best_node
