class Solution:
    def characterReplacement(self, s: str, k: int) -> int:
        counts = Counter()
        top = 0  # highest count of one letter seen in any window so far
        left = 0
        for right, ch in enumerate(s):
            counts[ch] += 1
            top = max(top, counts[ch])
            # The window is never shrunk below the best size; it only slides while too many letters differ.
            if right - left + 1 - top > k:
                counts[s[left]] -= 1
                left += 1
        return len(s) - left
