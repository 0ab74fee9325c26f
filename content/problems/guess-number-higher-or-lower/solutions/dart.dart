// GuessGame, supplied by the game, provides guess(num).
class Solution extends GuessGame {
  int guessNumber(int n) {
    var lo = 1, hi = n;
    while (lo <= hi) {
      final mid = lo + (hi - lo) ~/ 2;
      switch (guess(mid)) {
        case 0:
          return mid;
        case 1:
          lo = mid + 1; // the secret is higher than mid
        default:
          hi = mid - 1; // the secret is lower than mid
      }
    }
    return -1; // not reached: the secret stays in [lo, hi]
  }
}
