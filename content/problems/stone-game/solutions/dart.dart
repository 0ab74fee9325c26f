class Solution {
  // even piles and an odd total: the first player can always take every pile of one index parity
  bool stoneGame(List<int> piles) => true;
}
