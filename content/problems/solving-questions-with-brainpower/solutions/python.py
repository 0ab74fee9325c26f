class Solution:
    def mostPoints(self, questions: List[List[int]]) -> int:
        n = len(questions)
        # best[i]: the most points from question i to the end.
        best = [0] * (n + 1)
        for i in range(n - 1, -1, -1):
            points, brainpower = questions[i]
            after = min(n, i + brainpower + 1)
            best[i] = max(best[i + 1], points + best[after])
        return best[0]
