class Solution {
  int minCost(List<List<int>> costs) {
    var red = 0, green = 0, blue = 0; // cheapest painting so far ending in each colour
    for (final p in costs) {
      final newRed = p[0] + min(green, blue);
      final newGreen = p[1] + min(red, blue);
      final newBlue = p[2] + min(red, green);
      red = newRed;
      green = newGreen;
      blue = newBlue;
    }
    return min(red, min(green, blue));
  }
}
