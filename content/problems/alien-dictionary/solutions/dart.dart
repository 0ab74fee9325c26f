class Solution {
  // Kahn's algorithm over a 26 x 26 table of rules "x comes before y".
  String alienOrder(List<String> words) {
    const a = 97;
    final present = List.filled(26, false);
    for (final w in words) {
      for (final unit in w.codeUnits) {
        present[unit - a] = true;
      }
    }
    final after = List.generate(26, (_) => List.filled(26, false));
    final indegree = List.filled(26, 0);
    for (var i = 0; i + 1 < words.length; i++) {
      final first = words[i], second = words[i + 1];
      final len = min(first.length, second.length);
      var j = 0;
      while (j < len && first.codeUnitAt(j) == second.codeUnitAt(j)) {
        j++;
      }
      if (j < len) {
        final x = first.codeUnitAt(j) - a, y = second.codeUnitAt(j) - a;
        if (!after[x][y]) {
          // count each rule once
          after[x][y] = true;
          indegree[y]++;
        }
      } else if (first.length > second.length) {
        return ''; // a word stands before its own prefix
      }
    }

    final ready = Queue<int>();
    var letters = 0;
    for (var x = 0; x < 26; x++) {
      if (!present[x]) continue;
      letters++;
      if (indegree[x] == 0) ready.add(x);
    }
    final order = StringBuffer();
    var written = 0;
    while (ready.isNotEmpty) {
      final x = ready.removeFirst();
      order.writeCharCode(a + x);
      written++;
      for (var y = 0; y < 26; y++) {
        if (after[x][y] && --indegree[y] == 0) ready.add(y);
      }
    }
    // letters on a cycle never become free
    return written == letters ? order.toString() : '';
  }
}
