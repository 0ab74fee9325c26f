class Solution {
  bool isNStraightHand(List<int> hand, int groupSize) {
    if (hand.length % groupSize != 0) return false;
    final count = SplayTreeMap<int, int>();
    for (final card in hand) {
      count[card] = (count[card] ?? 0) + 1;
    }
    for (final value in count.keys.toList()) {
      final runs = count[value]!;
      if (runs == 0) continue;
      // every copy left of the smallest value must open its own run
      for (var card = value; card < value + groupSize; card++) {
        final have = count[card] ?? 0;
        if (have < runs) return false;
        count[card] = have - runs;
      }
    }
    return true;
  }
}
