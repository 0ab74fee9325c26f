class TimeMap {
  // key -> timestamps and values, oldest first; appends keep them sorted.
  final Map<String, List<int>> _times = {};
  final Map<String, List<String>> _values = {};

  TimeMap();

  void set(String key, String value, int timestamp) {
    _times.putIfAbsent(key, () => []).add(timestamp);
    _values.putIfAbsent(key, () => []).add(value);
  }

  String get(String key, int timestamp) {
    final times = _times[key];
    if (times == null) return "";
    // Entries before lo are at most timestamp; entries from hi on are later.
    var lo = 0, hi = times.length;
    while (lo < hi) {
      final mid = lo + (hi - lo) ~/ 2;
      if (times[mid] <= timestamp) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo > 0 ? _values[key]![lo - 1] : "";
  }
}
