class Solution:
    def reverseBits(self, n: int) -> int:
        result = 0
        for _ in range(32):
            # Move the lowest bit of n onto the low end of result, which shifts up as it grows.
            result = (result << 1) | (n & 1)
            n >>= 1
        return result
