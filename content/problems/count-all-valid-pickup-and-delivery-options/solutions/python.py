class Solution:
    def countOrders(self, n: int) -> int:
        MOD = 10**9 + 7
        ways = 1
        for k in range(2, n + 1):
            # Adding the k-th order to a sequence of 2k - 2 stops: there are 2k - 1 gaps, and the pickup
            # and delivery go into the same gap (1 way) or into two different gaps in order (C(2k - 1, 2)).
            slots = 2 * k - 1
            ways = ways * (slots + slots * (slots - 1) // 2) % MOD
        return ways
