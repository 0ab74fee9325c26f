class Solution:
    def findAnagrams(self, s: str, p: str) -> List[int]:
        m = len(p)
        need = Counter(p)
        window = Counter(s[:m - 1])
        found = []
        for end in range(m - 1, len(s)):
            window[s[end]] += 1
            start = end - m + 1
            if window == need:
                found.append(start)
            window[s[start]] -= 1  # slide: drop the leftmost letter
        return found
