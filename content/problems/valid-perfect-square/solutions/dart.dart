class Solution {
  bool isPerfectSquare(int num) {
    var x = num;
    // Guesses fall from above and stop at the integer square root.
    while (x * x > num) {
      x = (x + num ~/ x) ~/ 2;
    }
    return x * x == num;
  }
}
