class Solution:
    def maxProfit(self, prices: List[int]) -> int:
        cheapest = prices[0]
        best = 0
        for price in prices[1:]:
            # Selling today is best against the cheapest day before it.
            best = max(best, price - cheapest)
            cheapest = min(cheapest, price)
        return best
