class Solution:
    def numOfMinutes(self, n: int, headID: int, manager: List[int], informTime: List[int]) -> int:
        reports = defaultdict(list)
        for employee, boss in enumerate(manager):
            if boss != -1:
                reports[boss].append(employee)
        # Breadth-first from the head, carrying the minute at which each employee hears the news.
        latest = 0
        queue = deque([(headID, 0)])
        while queue:
            employee, heard = queue.popleft()
            latest = max(latest, heard)
            for report in reports[employee]:
                queue.append((report, heard + informTime[employee]))
        return latest
