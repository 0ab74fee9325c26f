class Solution:
    def findMaximizedCapital(self, k: int, w: int, profits: List[int], capital: List[int]) -> int:
        projects = sorted(zip(capital, profits))
        affordable = []  # negated profits of projects the company can start now
        i = 0
        for _ in range(k):
            while i < len(projects) and projects[i][0] <= w:
                heappush(affordable, -projects[i][1])
                i += 1
            if not affordable:
                break  # nothing left to start, and money cannot grow any more
            w -= heappop(affordable)
        return w
