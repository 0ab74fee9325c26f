class Solution:
    def splitString(self, s: str) -> bool:
        def rest_follows(start: int, previous: int) -> bool:
            # Can s[start:] be split into values previous - 1, previous - 2, ...?
            if start == len(s):
                return True
            value = 0
            for end in range(start, len(s)):
                value = value * 10 + int(s[end])
                if value == previous - 1 and rest_follows(end + 1, value):
                    return True
                if value >= previous:
                    break  # the value only grows from here on
            return False

        first = 0
        # The first piece may not take the whole string: at least two pieces are needed.
        for end in range(len(s) - 1):
            first = first * 10 + int(s[end])
            if rest_follows(end + 1, first):
                return True
        return False
