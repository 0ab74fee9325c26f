class Solution:
    def canAttendMeetings(self, intervals: List[List[int]]) -> bool:
        meetings = sorted(intervals)
        # After sorting by start, a clash can only happen between neighbours.
        return all(meetings[i - 1][1] <= meetings[i][0] for i in range(1, len(meetings)))
