class Solution:
    def countVowelPermutation(self, n: int) -> int:
        MOD = 10**9 + 7
        # Strings of the current length, by their last letter.
        a = e = i = o = u = 1
        for _ in range(n - 1):
            # A string now ending in x extends one whose last letter may be followed by x.
            a, e, i, o, u = (e + i + u) % MOD, (a + i) % MOD, (e + o) % MOD, i, (i + o) % MOD
        return (a + e + i + o + u) % MOD
