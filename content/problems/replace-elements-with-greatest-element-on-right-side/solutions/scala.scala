object Solution {
  def replaceElements(arr: Array[Int]): Array[Int] = {
    var best = -1 // largest value to the right of i
    for (i <- arr.indices.reverse) {
      val old = arr(i)
      arr(i) = best
      best = math.max(best, old)
    }
    arr
  }
}
