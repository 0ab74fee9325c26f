class Solution:
    def isIsomorphic(self, s: str, t: str) -> bool:
        forward, backward = {}, {}
        for a, b in zip(s, t):
            # setdefault returns the existing partner, or records b as a's partner.
            if forward.setdefault(a, b) != b or backward.setdefault(b, a) != a:
                return False
        return True
