class Solution:
    def isPalindrome(self, x: int) -> bool:
        if x < 0:
            return False
        # Build the number backwards digit by digit and compare.
        reversed_x, rest = 0, x
        while rest > 0:
            reversed_x = reversed_x * 10 + rest % 10
            rest //= 10
        return reversed_x == x
