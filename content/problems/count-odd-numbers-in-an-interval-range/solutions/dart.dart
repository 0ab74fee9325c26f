class Solution {
  // [0, x] holds (x + 1) ~/ 2 odd numbers; remove the ones below low
  int countOdds(int low, int high) => (high + 1) ~/ 2 - low ~/ 2;
}
