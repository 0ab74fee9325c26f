object Solution {
  def canPlaceFlowers(flowerbed: Array[Int], n: Int): Boolean = {
    var planted = 0
    var empty = 1 // length of the current empty run, counting a pretend pot before the row
    for (pot <- flowerbed) {
      if (pot == 0) {
        empty += 1
      } else {
        planted += (empty - 1) / 2 // a run between two flowers fits (L - 1) / 2
        empty = 0
      }
    }
    planted += empty / 2 // the pretend pot after the row closes the last run
    planted >= n
  }
}
