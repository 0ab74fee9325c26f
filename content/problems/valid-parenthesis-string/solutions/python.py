class Solution:
    def checkValidString(self, s: str) -> bool:
        # The number of unclosed '(' can be any value in [low, high], depending on the stars.
        low = high = 0
        for c in s:
            if c == "(":
                low += 1
                high += 1
            elif c == ")":
                low -= 1
                high -= 1
            else:
                low -= 1  # the star closes a bracket
                high += 1  # the star opens a bracket
            if high < 0:
                return False  # too many ')' even if every star opens
            low = max(low, 0)
        return low == 0
