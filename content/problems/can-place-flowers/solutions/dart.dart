class Solution {
  bool canPlaceFlowers(List<int> flowerbed, int n) {
    var planted = 0;
    var empty = 1; // length of the current empty run, counting a pretend plot before the bed
    for (final plot in flowerbed) {
      if (plot == 0) {
        empty++;
      } else {
        planted += (empty - 1) ~/ 2; // a run between two flowers fits (L - 1) / 2
        empty = 0;
      }
    }
    planted += empty ~/ 2; // the pretend plot after the bed closes the last run
    return planted >= n;
  }
}
