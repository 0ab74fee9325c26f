class Solution {
  int maxTurbulenceSize(List<int> arr) {
    var best = 1, run = 1;
    var previous = 0; // direction of the last step: -1, 0 or 1
    for (var i = 1; i < arr.length; i++) {
      final step = arr[i].compareTo(arr[i - 1]).sign;
      if (step == 0) {
        run = 1;
      } else if (step == -previous) {
        run++; // the direction turned, so the stretch carries on
      } else {
        run = 2; // nothing before i - 1 can belong to a stretch through i
      }
      previous = step;
      best = max(best, run);
    }
    return best;
  }
}
