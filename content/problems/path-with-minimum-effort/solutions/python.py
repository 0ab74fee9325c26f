class Solution:
    def minimumEffortPath(self, heights: List[List[int]]) -> int:
        rows, cols = len(heights), len(heights[0])
        # Dijkstra where a route's cost is its steepest step instead of its total length.
        effort = [[float("inf")] * cols for _ in range(rows)]
        effort[0][0] = 0
        heap = [(0, 0, 0)]
        while heap:
            cost, r, c = heapq.heappop(heap)
            if (r, c) == (rows - 1, cols - 1):
                return cost
            if cost > effort[r][c]:
                continue
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < rows and 0 <= nc < cols:
                    step = max(cost, abs(heights[nr][nc] - heights[r][c]))
                    if step < effort[nr][nc]:
                        effort[nr][nc] = step
                        heapq.heappush(heap, (step, nr, nc))
        return 0
