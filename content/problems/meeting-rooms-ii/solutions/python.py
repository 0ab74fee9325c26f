class Solution:
    def minMeetingRooms(self, intervals: List[List[int]]) -> int:
        # A min-heap of the end times of the meetings that hold a room right now.
        in_use = []
        for start, end in sorted(intervals):
            if in_use and in_use[0] <= start:
                heapreplace(in_use, end)  # reuse the room that frees up first
            else:
                heappush(in_use, end)
        return len(in_use)
