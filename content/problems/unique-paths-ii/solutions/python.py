class Solution:
    def uniquePathsWithObstacles(self, obstacleGrid: List[List[int]]) -> int:
        n = len(obstacleGrid[0])
        # paths[j]: ways to reach column j of the current row; a blocked cell has none.
        paths = [0] * n
        paths[0] = 1
        for row in obstacleGrid:
            for j in range(n):
                if row[j] == 1:
                    paths[j] = 0
                elif j > 0:
                    paths[j] += paths[j - 1]
        return paths[-1]
