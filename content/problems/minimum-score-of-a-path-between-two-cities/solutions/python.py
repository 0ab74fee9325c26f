class Solution:
    def minScore(self, n: int, roads: List[List[int]]) -> int:
        # Roads may be reused, so every road reachable from city 1 can be put on the path.
        parent = list(range(n + 1))

        def find(x: int) -> int:
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        for a, b, _ in roads:
            parent[find(a)] = find(b)
        root = find(1)
        return min(d for a, _, d in roads if find(a) == root)
