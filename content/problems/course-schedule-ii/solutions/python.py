class Solution:
    def findOrder(self, numCourses: int, prerequisites: List[List[int]]) -> List[int]:
        unlocks = [[] for _ in range(numCourses)]
        waiting = [0] * numCourses  # how many prerequisites each course still waits for
        for course, before in prerequisites:
            unlocks[before].append(course)
            waiting[course] += 1
        order = [c for c in range(numCourses) if waiting[c] == 0]
        # order doubles as the queue: courses are appended as soon as they become free.
        i = 0
        while i < len(order):
            for nxt in unlocks[order[i]]:
                waiting[nxt] -= 1
                if waiting[nxt] == 0:
                    order.append(nxt)
            i += 1
        return order if len(order) == numCourses else []
