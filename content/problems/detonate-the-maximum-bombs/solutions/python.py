class Solution:
    def maximumDetonation(self, bombs: List[List[int]]) -> int:
        n = len(bombs)
        # Directed edge i -> j when bomb j lies within bomb i's radius; compare squared lengths to stay exact.
        reaches = [[] for _ in range(n)]
        for i, (xi, yi, ri) in enumerate(bombs):
            for j, (xj, yj, _) in enumerate(bombs):
                if i != j and (xi - xj) ** 2 + (yi - yj) ** 2 <= ri * ri:
                    reaches[i].append(j)
        best = 0
        for start in range(n):
            exploded = {start}
            stack = [start]
            while stack:
                for j in reaches[stack.pop()]:
                    if j not in exploded:
                        exploded.add(j)
                        stack.append(j)
            best = max(best, len(exploded))
        return best
