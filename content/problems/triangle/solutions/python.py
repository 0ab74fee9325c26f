class Solution:
    def minimumTotal(self, triangle: List[List[int]]) -> int:
        # below[j]: the cheapest path from index j of the row below down to the bottom.
        below = list(triangle[-1])
        for row in reversed(triangle[:-1]):
            below = [value + min(below[j], below[j + 1]) for j, value in enumerate(row)]
        return below[0]
