class Solution:
    def minDays(self, n: int) -> int:
        # Eating one at a time only pays off to reach a multiple of 2 or 3, so jump straight there:
        # n % 2 single days and then halve, or n % 3 single days and then keep a third.
        @lru_cache(maxsize=None)
        def days(left: int) -> int:
            if left <= 1:
                return left
            return 1 + min(left % 2 + days(left // 2), left % 3 + days(left // 3))

        return days(n)
