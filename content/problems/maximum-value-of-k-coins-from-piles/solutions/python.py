class Solution:
    def maxValueOfCoins(self, piles: List[List[int]], k: int) -> int:
        # best[c]: the most value from the stacks seen so far with exactly c coins taken (-inf if impossible).
        best = [0] + [-inf] * k
        for pile in piles:
            updated = best[:]
            top_sum = 0
            # Take the top `taken` coins of this stack on top of the best for the other c - taken coins.
            for taken, value in enumerate(pile[:k], 1):
                top_sum += value
                for c in range(taken, k + 1):
                    if best[c - taken] + top_sum > updated[c]:
                        updated[c] = best[c - taken] + top_sum
            best = updated
        return best[k]
