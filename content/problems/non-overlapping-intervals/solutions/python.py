class Solution:
    def eraseOverlapIntervals(self, intervals: List[List[int]]) -> int:
        # Keep intervals greedily by earliest end: the one ending first leaves the most room for the rest.
        kept = 0
        last_end = -inf
        for start, end in sorted(intervals, key=lambda iv: iv[1]):
            if start >= last_end:
                kept += 1
                last_end = end
        return len(intervals) - kept
