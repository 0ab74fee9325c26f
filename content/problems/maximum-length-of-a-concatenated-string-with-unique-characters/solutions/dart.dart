class Solution {
  int maxLength(List<String> arr) {
    final masks = <int>[];
    final lengths = <int>[];
    for (final word in arr) {
      var mask = 0;
      var repeats = false;
      for (final code in word.codeUnits) {
        final bit = 1 << (code - 97);
        if (mask & bit != 0) repeats = true;
        mask |= bit;
      }
      // A string that repeats a letter is never usable.
      if (!repeats) {
        masks.add(mask);
        lengths.add(word.length);
      }
    }
    final n = masks.length;
    final room = List<int>.filled(n + 1, 0); // room[i]: total length of the strings from i on
    for (var i = n - 1; i >= 0; i--) {
      room[i] = room[i + 1] + lengths[i];
    }
    var best = 0;

    void choose(int i, int used, int length) {
      best = max(best, length);
      if (i == n || min(26, length + room[i]) <= best) return; // nothing below can beat best
      if (used & masks[i] == 0) choose(i + 1, used | masks[i], length + lengths[i]);
      choose(i + 1, used, length);
    }

    choose(0, 0, 0);
    return best;
  }
}
