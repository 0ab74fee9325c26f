class Solution:
    def coinChange(self, coins: List[int], amount: int) -> int:
        unreachable = amount + 1  # more coins than any real answer can need
        fewest = [0] + [unreachable] * amount  # fewest[a]: fewest coins that make a
        for a in range(1, amount + 1):
            for coin in coins:
                if coin <= a and fewest[a - coin] + 1 < fewest[a]:
                    fewest[a] = fewest[a - coin] + 1
        return fewest[amount] if fewest[amount] != unreachable else -1
