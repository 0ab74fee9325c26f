class Solution:
    def guessNumber(self, n: int) -> int:
        low, high = 1, n
        while low < high:
            middle = (low + high) // 2
            answer = guess(middle)
            if answer == 0:
                return middle
            if answer < 0:
                high = middle - 1  # the secret number is lower
            else:
                low = middle + 1  # the secret number is higher
        return low  # one candidate left, so it must be the secret number
