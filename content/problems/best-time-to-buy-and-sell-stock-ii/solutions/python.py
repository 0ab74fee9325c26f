class Solution:
    def maxProfit(self, prices: List[int]) -> int:
        # Every rise from one day to the next can be captured by a trade of its own.
        return sum(max(0, b - a) for a, b in zip(prices, prices[1:]))
