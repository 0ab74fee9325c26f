class Solution {
  // No first piece of a valid split reaches this value: its successor would need more digits than remain.
  static const _limit = 10000000000;

  bool splitString(String s) {
    final digits = s.codeUnits.map((c) => c - 48).toList();
    final n = digits.length;

    // Can digits[start..] be cut into previous - 1, previous - 2, ...?
    bool restFollows(int start, int previous) {
      if (start == n) return true;
      var value = 0;
      for (var end = start; end < n; end++) {
        value = value * 10 + digits[end];
        if (value == previous - 1 && restFollows(end + 1, value)) return true;
        if (value >= previous) return false; // more digits only make it larger
      }
      return false;
    }

    var first = 0;
    for (var end = 0; end < n - 1; end++) { // the first piece leaves at least one digit
      first = first * 10 + digits[end];
      if (first >= _limit) return false;
      if (restFollows(end + 1, first)) return true;
    }
    return false;
  }
}
