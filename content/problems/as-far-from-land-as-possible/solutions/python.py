class Solution:
    def maxDistance(self, grid: List[List[int]]) -> int:
        n = len(grid)
        # Breadth-first from all land at once; the last water square reached is the farthest.
        dist = [[-1] * n for _ in range(n)]
        queue = deque()
        for r in range(n):
            for c in range(n):
                if grid[r][c] == 1:
                    dist[r][c] = 0
                    queue.append((r, c))
        if len(queue) in (0, n * n):
            return -1
        farthest = 0
        while queue:
            r, c = queue.popleft()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < n and 0 <= nc < n and dist[nr][nc] == -1:
                    dist[nr][nc] = dist[r][c] + 1
                    farthest = max(farthest, dist[nr][nc])
                    queue.append((nr, nc))
        return farthest
