class Solution:
    def countOdds(self, low: int, high: int) -> int:
        # Odd numbers in [0, x] number (x + 1) // 2; subtract those below low.
        return (high + 1) // 2 - low // 2
