object Solution {
  def sortArray(nums: Array[Int]): Array[Int] = {
    val lo = nums.min
    val hi = nums.max
    val counts = new Array[Int](hi - lo + 1) // counts(v - lo) is how often v occurs
    nums.foreach(x => counts(x - lo) += 1)
    val sorted = new Array[Int](nums.length)
    var i = 0
    for (v <- lo to hi; _ <- 0 until counts(v - lo)) {
      sorted(i) = v
      i += 1
    }
    sorted
  }
}
