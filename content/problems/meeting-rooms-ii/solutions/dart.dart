class Solution {
  int minMeetingRooms(List<List<int>> intervals) {
    final starts = [for (final meeting in intervals) meeting[0]]..sort();
    final ends = [for (final meeting in intervals) meeting[1]]..sort();
    var running = 0, most = 0, e = 0;
    for (final s in starts) {
      // These meetings gave their rooms back, even one ending exactly at s.
      while (ends[e] <= s) {
        running--;
        e++;
      }
      running++;
      most = max(most, running);
    }
    return most;
  }
}
