class Solution:
    def maxNumberOfBalloons(self, text: str) -> int:
        have = Counter(text)
        need = Counter("balloon")
        return min(have[ch] // need[ch] for ch in need)
