class Solution:
    def isValid(self, s: str) -> bool:
        partner = {")": "(", "]": "[", "}": "{"}
        open_brackets = []
        for ch in s:
            if ch in partner:
                # A closer must match the most recently opened bracket.
                if not open_brackets or open_brackets.pop() != partner[ch]:
                    return False
            else:
                open_brackets.append(ch)
        return not open_brackets
