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

        alice, bob = make(), make()
        kept = alice_links = bob_links = 0
        # Shared edges first: one of them can replace two private ones.
        for kind, u, v in sorted(edges, key=lambda e: -e[0]):
            if kind == 3:
                joined_a, joined_b = union(alice, u, v), union(bob, u, v)
                if joined_a or joined_b:
                    kept += 1
                alice_links += joined_a
                bob_links += joined_b
            elif kind == 1 and union(alice, u, v):
                kept += 1
                alice_links += 1
            elif kind == 2 and union(bob, u, v):
                kept += 1
                bob_links += 1
        # Each person needs n - 1 joining edges to connect all n nodes.
        if alice_links < n - 1 or bob_links < n - 1:
            return -1
        return len(edges) - kept
