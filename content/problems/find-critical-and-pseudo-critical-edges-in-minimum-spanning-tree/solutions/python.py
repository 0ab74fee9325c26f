class Solution:
    def findCriticalAndPseudoCriticalEdges(self, n: int, edges: List[List[int]]) -> List[List[int]]:
        order = sorted(range(len(edges)), key=lambda i: edges[i][2])

        def tree_weight(skip: int = -1, force: int = -1) -> float:
            # Kruskal's algorithm, optionally without one edge or starting with one edge already in the tree.
            parent = list(range(n))

            def find(x: int) -> int:
                while parent[x] != x:
                    parent[x] = parent[parent[x]]
                    x = parent[x]
                return x

            weight, joined = 0, 0
            if force >= 0:
                a, b, w = edges[force]
                parent[find(a)] = find(b)
                weight, joined = w, 1
            for i in order:
                if i == skip:
                    continue
                a, b, w = edges[i]
                ra, rb = find(a), find(b)
                if ra != rb:
                    parent[ra] = rb
                    weight += w
                    joined += 1
            return weight if joined == n - 1 else float("inf")

        best = tree_weight()
        critical, pseudo = [], []
        for i in range(len(edges)):
            if tree_weight(skip=i) > best:
                critical.append(i)
            elif tree_weight(force=i) == best:
                pseudo.append(i)
        return [critical, pseudo]
