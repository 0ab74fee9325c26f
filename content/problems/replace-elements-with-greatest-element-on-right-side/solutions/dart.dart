import 'dart:math';

class Solution {
  List<int> replaceElements(List<int> arr) {
    var best = -1; // largest value to the right of i
    for (var i = arr.length - 1; i >= 0; i--) {
      final old = arr[i];
      arr[i] = best;
      best = max(best, old);
    }
    return arr;
  }
}
