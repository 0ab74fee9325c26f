class Solution:
    def numDecodings(self, s: str) -> int:
        # prev2, prev1: decodings of the prefixes two characters and one character shorter.
        prev2, prev1 = 1, 1 if s[0] != "0" else 0
        for i in range(1, len(s)):
            current = 0
            if s[i] != "0":  # s[i] stands alone
                current += prev1
            if 10 <= int(s[i - 1:i + 1]) <= 26:  # s[i - 1] and s[i] form one letter
                current += prev2
            prev2, prev1 = prev1, current
        return prev1
