class Solution:
    def longestPalindrome(self, s: str) -> str:
        start, length = 0, 1

        def expand(left: int, right: int) -> None:
            nonlocal start, length
            while left >= 0 and right < len(s) and s[left] == s[right]:
                left -= 1
                right += 1
            # The palindrome is s[left + 1 : right].
            if right - left - 1 > length:
                start, length = left + 1, right - left - 1

        # Every palindrome has a centre: a character (odd length) or a gap between two (even length).
        for centre in range(len(s)):
            expand(centre, centre)
            expand(centre, centre + 1)
        return s[start:start + length]
