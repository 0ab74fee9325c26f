object Solution {
  def findLongestChain(pairs: Array[Array[Int]]): Int = {
    var count = 0
    var end = Int.MinValue
    for (show <- pairs.sortBy(_(1))) {
      // the earliest-ending show leaves the most room for the rest
      if (show(0) > end) {
        count += 1
        end = show(1)
      }
    }
    count
  }
}
