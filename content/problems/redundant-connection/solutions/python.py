class Solution:
    def findRedundantConnection(self, edges: List[List[int]]) -> List[int]:
        parent = list(range(len(edges) + 1))
        size = [1] * (len(edges) + 1)  # group sizes, kept at the roots

        def find(x: int) -> int:
            while parent[x] != x:
                parent[x] = parent[parent[x]]  # path halving keeps the trees shallow
                x = parent[x]
            return x

        # The first edge whose ends are already connected closes the loop, and it is the loop's last edge.
        for a, b in edges:
            root_a, root_b = find(a), find(b)
            if root_a == root_b:
                return [a, b]
            # Hang the smaller group under the larger, so that together with path halving each step is
            # nearly constant.
            if size[root_a] > size[root_b]:
                root_a, root_b = root_b, root_a
            parent[root_a] = root_b
            size[root_b] += size[root_a]
        return []
