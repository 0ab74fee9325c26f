class Solution:
    def minSwaps(self, s: str) -> int:
        # The deepest point of the running balance says how many ']' are unmatched;
        # each swap fixes two of them.
        balance = lowest = 0
        for ch in s:
            balance += 1 if ch == "[" else -1
            lowest = min(lowest, balance)
        return (-lowest + 1) // 2
