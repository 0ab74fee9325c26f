class Solution {
  String longestDiverseString(int a, int b, int c) {
    final left = {'a': a, 'b': b, 'c': c};
    final tune = StringBuffer();
    while (true) {
      final ranked = left.keys.toList()..sort((x, y) => left[y]!.compareTo(left[x]!));
      final big = ranked[0], mid = ranked[1];
      final take = min(2, left[big]!);
      tune.write(big * take);
      if (left[mid] == 0) return tune.toString(); // nothing can separate another pair of big
      left[big] = left[big]! - take;
      // A separator only while big still leads; otherwise mid leads the next round anyway.
      if (left[big]! >= left[mid]!) {
        tune.write(mid);
        left[mid] = left[mid]! - 1;
      }
    }
  }
}
