class Solution:
    def removeCoveredIntervals(self, intervals: List[List[int]]) -> int:
        # Sort by start, and for equal starts put the longer interval first: then an interval is covered
        # exactly when some earlier interval reaches at least as far to the right.
        remaining = 0
        furthest = -1
        for left, right in sorted(intervals, key=lambda iv: (iv[0], -iv[1])):
            if right > furthest:
                remaining += 1
                furthest = right
        return remaining
