class Solution:
    def convertToTitle(self, columnNumber: int) -> str:
        letters = []
        n = columnNumber
        while n > 0:
            # Shift to 0..25 first: the letters stand for 1..26, with no digit for zero.
            n -= 1
            letters.append(chr(ord("A") + n % 26))
            n //= 26
        return "".join(reversed(letters))
