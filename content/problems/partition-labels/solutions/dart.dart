class Solution {
  List<int> partitionLabels(String s) {
    final last = <String, int>{};
    for (var i = 0; i < s.length; i++) {
      last[s[i]] = i;
    }
    final sizes = <int>[];
    var start = 0, end = 0;
    for (var i = 0; i < s.length; i++) {
      end = max(end, last[s[i]]!);
      if (i == end) {
        // no letter seen so far appears after i: cut here
        sizes.add(end - start + 1);
        start = i + 1;
      }
    }
    return sizes;
  }
}
