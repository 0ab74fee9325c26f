class Solution:
    def decodeString(self, s: str) -> str:
        stack = []  # (text before the bracket, repeat count) for each open bracket
        current = ""
        count = 0
        for ch in s:
            if ch.isdigit():
                count = count * 10 + int(ch)
            elif ch == "[":
                stack.append((current, count))
                current, count = "", 0
            elif ch == "]":
                before, times = stack.pop()
                current = before + current * times
            else:
                current += ch
        return current
