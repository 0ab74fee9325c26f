class Solution:
    def checkIfPrerequisite(self, numCourses: int, prerequisites: List[List[int]],
                            queries: List[List[int]]) -> List[bool]:
        n = numCourses
        before = [[False] * n for _ in range(n)]
        for a, b in prerequisites:
            before[a][b] = True
        # Transitive closure: allow the chains to pass through course k, one k at a time.
        for k in range(n):
            for i in range(n):
                if before[i][k]:
                    row_i, row_k = before[i], before[k]
                    for j in range(n):
                        if row_k[j]:
                            row_i[j] = True
        return [before[u][v] for u, v in queries]
