class Solution:
    def minFlips(self, s: str) -> int:
        n = len(s)
        doubled = s + s  # every rotation is a window of length n in s + s
        best = n
        wrong = 0  # mismatches in the window against the pattern 0101... aligned at index 0
        for i, ch in enumerate(doubled):
            if int(ch) != i % 2:
                wrong += 1
            if i >= n:
                j = i - n
                if int(doubled[j]) != j % 2:
                    wrong -= 1
            if i >= n - 1:
                # The other pattern mismatches exactly where this one matches.
                best = min(best, wrong, n - wrong)
        return best
