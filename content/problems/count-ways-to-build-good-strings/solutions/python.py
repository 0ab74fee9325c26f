class Solution:
    def countGoodStrings(self, low: int, high: int, zero: int, one: int) -> int:
        MOD = 10**9 + 7
        # ways[L]: strings of length L; the last block is zeros or ones, and different block
        # sequences always give different strings.
        ways = [1] + [0] * high
        for length in range(1, high + 1):
            if length >= zero:
                ways[length] += ways[length - zero]
            if length >= one:
                ways[length] += ways[length - one]
            ways[length] %= MOD
        return sum(ways[low:high + 1]) % MOD
