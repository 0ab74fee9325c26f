class Solution:
    def countSubstrings(self, s: str) -> int:
        n = len(s)
        count = 0
        # Centre c covers s[c // 2] for even c and the gap after it for odd c: 2n - 1 centres.
        for centre in range(2 * n - 1):
            left, right = centre // 2, centre // 2 + centre % 2
            while left >= 0 and right < n and s[left] == s[right]:
                count += 1
                left -= 1
                right += 1
        return count
