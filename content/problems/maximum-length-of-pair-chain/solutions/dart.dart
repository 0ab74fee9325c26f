class Solution {
  int findLongestChain(List<List<int>> pairs) {
    final shows = [...pairs]..sort((x, y) => x[1].compareTo(y[1]));
    var count = 0;
    int? end;
    for (final show in shows) {
      // the earliest-ending show leaves the most room for the rest
      if (end == null || show[0] > end) {
        count++;
        end = show[1];
      }
    }
    return count;
  }
}
