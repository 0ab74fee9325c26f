class Solution:
    def assignTasks(self, servers: List[int], tasks: List[int]) -> List[int]:
        free = [(weight, i) for i, weight in enumerate(servers)]
        heapify(free)
        busy = []  # (time it becomes free, weight, index)
        ans = []
        time = 0
        for j, duration in enumerate(tasks):
            time = max(time, j)  # a task cannot start before it arrives
            if not free:
                time = max(time, busy[0][0])  # wait for the first server to finish
            while busy and busy[0][0] <= time:
                _, weight, i = heappop(busy)
                heappush(free, (weight, i))
            weight, i = heappop(free)
            ans.append(i)
            heappush(busy, (time + duration, weight, i))
        return ans
