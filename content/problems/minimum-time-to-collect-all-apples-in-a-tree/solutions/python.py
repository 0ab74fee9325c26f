class Solution:
    def minTime(self, n: int, edges: List[List[int]], hasApple: List[bool]) -> int:
        graph = defaultdict(list)
        for a, b in edges:
            graph[a].append(b)
            graph[b].append(a)

        # Order the vertices so that every parent comes before its children.
        parent = [-1] * n
        order = [0]
        seen = [False] * n
        seen[0] = True
        for v in order:
            for w in graph[v]:
                if not seen[w]:
                    seen[w] = True
                    parent[w] = v
                    order.append(w)

        # An edge to a child is walked (twice) exactly when the child's subtree has an apple.
        needed = list(hasApple)
        seconds = 0
        for v in reversed(order[1:]):
            if needed[v]:
                seconds += 2
                needed[parent[v]] = True
        return seconds
