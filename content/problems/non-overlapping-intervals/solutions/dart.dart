class Solution {
  int eraseOverlapIntervals(List<List<int>> intervals) {
    final bookings = [...intervals]..sort((a, b) => a[1].compareTo(b[1]));
    var kept = 0;
    int? lastEnd; // null until a booking is kept (starts can be negative, so 0 is no stand-in)
    for (final booking in bookings) {
      if (lastEnd == null || booking[0] >= lastEnd) { // touching ends do not clash
        kept++;
        lastEnd = booking[1];
      }
    }
    return bookings.length - kept;
  }
}
