class Solution {
  int numRescueBoats(List<int> people, int limit) {
    final weights = [...people]..sort();
    var light = 0, heavy = weights.length - 1, boats = 0;
    while (light <= heavy) {
      // The heaviest leaves now; the lightest joins if there is room.
      if (weights[light] + weights[heavy] <= limit) light++;
      heavy--;
      boats++;
    }
    return boats;
  }
}
