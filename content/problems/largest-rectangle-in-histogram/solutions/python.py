class Solution:
    def largestRectangleArea(self, heights: List[int]) -> int:
        best = 0
        rising = []  # (start index, height); heights increase from bottom to top
        for i, h in enumerate(heights + [0]):  # the final 0 flushes every bar left
            start = i
            while rising and rising[-1][1] >= h:
                # This bar cannot extend past i, so its widest rectangle is now known.
                start, height = rising.pop()
                best = max(best, height * (i - start))
            rising.append((start, h))
        return best
