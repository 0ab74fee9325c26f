class Solution:
    def insert(self, intervals: List[List[int]], newInterval: List[int]) -> List[List[int]]:
        start, end = newInterval
        result = []
        i, n = 0, len(intervals)
        while i < n and intervals[i][1] < start:  # wholly before the new interval
            result.append(intervals[i])
            i += 1
        while i < n and intervals[i][0] <= end:  # overlapping: absorb into the new interval
            start = min(start, intervals[i][0])
            end = max(end, intervals[i][1])
            i += 1
        result.append([start, end])
        result.extend(intervals[i:])  # wholly after it
        return result
