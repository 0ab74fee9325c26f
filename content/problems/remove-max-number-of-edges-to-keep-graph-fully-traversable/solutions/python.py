class Solution:
    def maxNumEdgesToRemove(self, n: int, edges: List[List[int]]) -> int:
        def make() -> List[int]:
            return list(range(n + 1))

        def find(parent: List[int], x: int) -> int:
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        def union(parent: List[int], a: int, b: int) -> bool:
            ra, rb = find(parent, a), find(parent, b)
            if ra == rb:
                return False
            parent[ra] = rb
            return True

        first, second = make(), make()
        kept = first_links = second_links = 0
        # Shared edges first: one of them can replace two private ones.
        for kind, u, v in sorted(edges, key=lambda e: -e[0]):
            if kind == 3:
                joined_first, joined_second = union(first, u, v), union(second, u, v)
                if joined_first or joined_second:
                    kept += 1
                first_links += joined_first
                second_links += joined_second
            elif kind == 1 and union(first, u, v):
                kept += 1
                first_links += 1
            elif kind == 2 and union(second, u, v):
                kept += 1
                second_links += 1
        # Each company needs n - 1 joining edges to connect all n nodes.
        if first_links < n - 1 or second_links < n - 1:
            return -1
        return len(edges) - kept
