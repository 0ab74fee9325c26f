class Solution:
    def checkInclusion(self, s1: str, s2: str) -> bool:
        n = len(s1)
        if n > len(s2):
            return False
        need = Counter(s1)
        window = Counter(s2[:n])
        if window == need:
            return True
        for i in range(n, len(s2)):
            # Slide by one: the new letter enters, the oldest leaves.
            window[s2[i]] += 1
            window[s2[i - n]] -= 1
            if window == need:
                return True
        return False
