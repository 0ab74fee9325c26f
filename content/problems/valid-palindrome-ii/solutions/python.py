class Solution:
    def validPalindrome(self, s: str) -> bool:
        def mirrored(i: int, j: int) -> bool:
            while i < j:
                if s[i] != s[j]:
                    return False
                i += 1
                j -= 1
            return True

        i, j = 0, len(s) - 1
        while i < j:
            if s[i] != s[j]:
                # The one deletion must remove one of the two mismatched characters.
                return mirrored(i + 1, j) or mirrored(i, j - 1)
            i += 1
            j -= 1
        return True
