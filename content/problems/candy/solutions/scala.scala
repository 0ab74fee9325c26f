object Solution {
  def candy(ratings: Array[Int]): Int = {
    var total = 1
    var up = 0
    var down = 0
    var peak = 0
    for (i <- 1 until ratings.length) {
      if (ratings(i) > ratings(i - 1)) {
        up += 1
        peak = up
        down = 0
        total += up + 1
      } else if (ratings(i) == ratings(i - 1)) {
        up = 0; down = 0; peak = 0
        total += 1
      } else {
        up = 0
        down += 1
        // every child of the fall moves up by one; the top only once the fall outgrows the rise
        total += down + (if (down > peak) 1 else 0)
      }
    }
    total
  }
}
