class Solution:
    def construct(self, grid: List[List[int]]) -> 'Node':
        def build(row, col, size):
            # A square of size 1 is always a leaf; a larger one is a leaf if its four quarters are
            # leaves holding the same value.
            if size == 1:
                return Node(grid[row][col] == 1, True, None, None, None, None)
            half = size // 2
            quarters = [build(row, col, half), build(row, col + half, half),
                        build(row + half, col, half), build(row + half, col + half, half)]
            if all(q.isLeaf for q in quarters) and len({q.val for q in quarters}) == 1:
                return Node(quarters[0].val, True, None, None, None, None)
            return Node(True, False, *quarters)

        return build(0, 0, len(grid))
