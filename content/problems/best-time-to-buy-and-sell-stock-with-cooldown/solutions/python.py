class Solution:
    def maxProfit(self, prices: List[int]) -> int:
        # Three states at the end of each day: holding a share, just sold today, or free to buy.
        holding, sold, free = -inf, 0, 0
        for price in prices:
            holding, sold, free = max(holding, free - price), holding + price, max(free, sold)
        return max(sold, free)
