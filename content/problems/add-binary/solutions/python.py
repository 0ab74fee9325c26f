class Solution:
    def addBinary(self, a: str, b: str) -> str:
        bits = []
        carry = 0
        i, j = len(a) - 1, len(b) - 1
        while i >= 0 or j >= 0 or carry:
            total = carry
            if i >= 0:
                total += a[i] == "1"
                i -= 1
            if j >= 0:
                total += b[j] == "1"
                j -= 1
            bits.append(str(total % 2))
            carry = total // 2
        return "".join(reversed(bits))
