class Solution:
    def minFlipsMonoIncr(self, s: str) -> int:
        # Try every split point: the 1s before it and the 0s after it must be flipped.
        ones_before = 0
        zeros_after = s.count("0")
        best = zeros_after  # split at the very start: everything becomes 1
        for ch in s:
            if ch == "1":
                ones_before += 1
            else:
                zeros_after -= 1
            best = min(best, ones_before + zeros_after)
        return best
