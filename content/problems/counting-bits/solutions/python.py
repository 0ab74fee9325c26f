class Solution:
    def countBits(self, n: int) -> List[int]:
        ans = [0] * (n + 1)
        for i in range(1, n + 1):
            # i has the bits of i // 2, plus its own lowest bit.
            ans[i] = ans[i >> 1] + (i & 1)
        return ans
