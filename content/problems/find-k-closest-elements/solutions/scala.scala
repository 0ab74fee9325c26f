object Solution {
  def findClosestElements(arr: Array[Int], k: Int, x: Int): List[Int] = {
    var lo = 0
    var hi = arr.length - k
    while (lo < hi) {
      val mid = (lo + hi) / 2
      // Signed gaps: arr(mid + k) beats arr(mid) only when it is strictly nearer.
      if (x - arr(mid) > arr(mid + k) - x) lo = mid + 1 else hi = mid
    }
    arr.slice(lo, lo + k).toList
  }
}
