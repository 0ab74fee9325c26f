class Solution {
  int totalFruit(List<int> fruits) {
    var other = -1, last = -1; // the window's two kinds; last is the kind of the previous crate
    var left = 0, tail = 0; // tail is where the current run of last began
    var best = 0;
    for (var right = 0; right < fruits.length; right++) {
      final kind = fruits[right];
      if (kind != last) {
        if (kind != other) left = tail; // a third kind: only the final run of last can stay
        other = last;
        last = kind;
        tail = right;
      }
      best = max(best, right - left + 1);
    }
    return best;
  }
}
