class Solution:
    def getSum(self, a: int, b: int) -> int:
        # Python integers are unbounded, so emulate 32-bit registers with a mask.
        mask = 0xFFFFFFFF
        a, b = a & mask, b & mask
        while b:
            # XOR adds without carrying; AND finds the carries, which move one place left.
            a, b = (a ^ b) & mask, ((a & b) << 1) & mask
        # Read bit 31 as the sign.
        return a if a <= 0x7FFFFFFF else ~(a ^ mask)
