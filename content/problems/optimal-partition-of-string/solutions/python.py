class Solution:
    def partitionString(self, s: str) -> int:
        # Greedy: extend the current piece until a letter would repeat, then start a new one.
        pieces = 1
        current = set()
        for ch in s:
            if ch in current:
                pieces += 1
                current.clear()
            current.add(ch)
        return pieces
