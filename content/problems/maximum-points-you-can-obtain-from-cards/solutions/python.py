class Solution:
    def maxScore(self, cardPoints: List[int], k: int) -> int:
        # Taking i cards from the front and k - i from the back: slide the split point.
        total = sum(cardPoints[:k])  # all k from the front
        best = total
        for i in range(1, k + 1):
            total += cardPoints[-i] - cardPoints[k - i]
            best = max(best, total)
        return best
