class Solution:
    def removeStars(self, s: str) -> str:
        kept = []
        for ch in s:
            if ch == "*":
                kept.pop()
            else:
                kept.append(ch)
        return "".join(kept)
