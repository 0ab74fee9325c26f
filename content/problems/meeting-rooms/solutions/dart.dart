class Solution {
  bool canAttendMeetings(List<List<int>> intervals) {
    final meetings = [...intervals]..sort((a, b) => a[0].compareTo(b[0]));
    for (var i = 1; i < meetings.length; i++) {
      if (meetings[i][0] < meetings[i - 1][1]) return false; // starts while the previous one still runs
    }
    return true;
  }
}
