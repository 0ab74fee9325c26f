class Solution:
    def new21Game(self, n: int, k: int, maxPts: int) -> float:
        if k == 0 or n >= k - 1 + maxPts:
            return 1.0  # the total can never pass n
        # chance[x]: probability that the total ever equals x. A total x is reached from the totals
        # x - maxPts .. x - 1 that are still below k; `window` is the sum of their chances.
        chance = [0.0] * (n + 1)
        chance[0] = 1.0
        window = 1.0
        result = 0.0
        for x in range(1, n + 1):
            chance[x] = window / maxPts
            if x < k:
                window += chance[x]  # she keeps drawing from x
            else:
                result += chance[x]  # she stops at x, within n
            if x - maxPts >= 0 and x - maxPts < k:
                window -= chance[x - maxPts]
        return result
