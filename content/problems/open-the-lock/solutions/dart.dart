class Solution {
  int openLock(List<String> deadends, String target) {
    final blocked = deadends.toSet();
    if (blocked.contains('0000')) return -1;
    if (target == '0000') return 0;

    Iterable<String> neighbours(String combo) sync* {
      for (var i = 0; i < 4; i++) {
        final digit = combo.codeUnitAt(i) - 48;
        for (final step in const [1, 9]) {
          // +9 is -1 modulo 10
          yield combo.substring(0, i) + '${(digit + step) % 10}' + combo.substring(i + 1);
        }
      }
    }

    var front = <String>{'0000'};
    var back = <String>{target};
    final seen = <String>{'0000', target};
    var turns = 0;
    while (front.isNotEmpty && back.isNotEmpty) {
      if (front.length > back.length) {
        // always grow the smaller side
        final swap = front;
        front = back;
        back = swap;
      }
      turns++;
      final nextFront = <String>{};
      for (final combo in front) {
        for (final next in neighbours(combo)) {
          if (back.contains(next)) return turns;
          if (!blocked.contains(next) && seen.add(next)) nextFront.add(next);
        }
      }
      front = nextFront;
    }
    return -1;
  }
}
