class Solution:
    def kClosest(self, points: List[List[int]], k: int) -> List[List[int]]:
        # Keep the k nearest seen so far in a max-heap (negated squared distances); no square roots needed.
        nearest = []
        for x, y in points:
            entry = (-(x * x + y * y), x, y)
            if len(nearest) < k:
                heappush(nearest, entry)
            elif entry > nearest[0]:
                heapreplace(nearest, entry)
        return [[x, y] for _, x, y in nearest]
