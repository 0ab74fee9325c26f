class Solution {
  int mySqrt(int x) {
    var g = x;
    // Guesses fall from above and stop at floor(sqrt(x)).
    while (g * g > x) {
      g = (g + x ~/ g) ~/ 2;
    }
    return g;
  }
}
