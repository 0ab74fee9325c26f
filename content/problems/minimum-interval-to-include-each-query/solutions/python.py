class Solution:
    def minInterval(self, intervals: List[List[int]], queries: List[int]) -> List[int]:
        intervals = sorted(intervals)
        answer = [-1] * len(queries)
        candidates = []  # (size, right) of intervals that start at or before the current query
        i = 0
        for q in sorted(range(len(queries)), key=lambda j: queries[j]):
            point = queries[q]
            while i < len(intervals) and intervals[i][0] <= point:
                left, right = intervals[i]
                heappush(candidates, (right - left + 1, right))
                i += 1
            # Intervals that end before this point also end before every later (larger) query.
            while candidates and candidates[0][1] < point:
                heappop(candidates)
            if candidates:
                answer[q] = candidates[0][0]
        return answer
