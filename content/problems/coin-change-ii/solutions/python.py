class Solution:
    def change(self, amount: int, coins: List[int]) -> int:
        # ways[a]: combinations of the coin values seen so far that make a. Taking the values one at a
        # time, outside the loop over amounts, counts each combination once, in a fixed order of values.
        ways = [1] + [0] * amount
        for coin in coins:
            for a in range(coin, amount + 1):
                ways[a] += ways[a - coin]
        return ways[amount]
