class Solution:
    def numberOfGoodPaths(self, vals: List[int], edges: List[List[int]]) -> int:
        n = len(vals)
        parent = list(range(n))

        def find(x: int) -> int:
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        # Add edges in order of their larger end value. When nodes of value v are being joined, every group
        # holds only values <= v, so two nodes of value v in one group are the ends of a good path.
        neighbours = defaultdict(list)
        for a, b in edges:
            neighbours[a].append(b)
            neighbours[b].append(a)
        by_value = defaultdict(list)
        for node, value in enumerate(vals):
            by_value[value].append(node)
        paths = 0
        for value in sorted(by_value):
            nodes = by_value[value]
            for node in nodes:
                for other in neighbours[node]:
                    if vals[other] <= value:
                        parent[find(node)] = find(other)
            group_sizes = Counter(find(node) for node in nodes)
            # k nodes of this value in one group: k single nodes plus k * (k - 1) / 2 pairs.
            paths += sum(k * (k + 1) // 2 for k in group_sizes.values())
        return paths
