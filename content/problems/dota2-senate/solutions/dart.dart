class Solution {
  String predictPartyVictory(String senate) {
    final n = senate.length;
    final radiant = Queue<int>();
    final dire = Queue<int>();
    for (var i = 0; i < n; i++) {
      if (senate[i] == 'R') {
        radiant.add(i);
      } else {
        dire.add(i);
      }
    }
    while (radiant.isNotEmpty && dire.isNotEmpty) {
      final r = radiant.removeFirst();
      final d = dire.removeFirst();
      // the earlier turn silences the other and acts again next round
      if (r < d) {
        radiant.add(r + n);
      } else {
        dire.add(d + n);
      }
    }
    return radiant.isNotEmpty ? 'Radiant' : 'Dire';
  }
}
