object Solution {
  def threeSum(nums: Array[Int]): List[List[Int]] = {
    val a = nums.sorted
    val n = a.length
    val triplets = scala.collection.mutable.ListBuffer[List[Int]]()
    var i = 0
    while (i < n - 2 && a(i) <= 0) { // a positive first value means positive triplets
      if (i == 0 || a(i) != a(i - 1)) { // the same first value finds the same triplets
        var lo = i + 1
        var hi = n - 1
        while (lo < hi) {
          val total = a(i) + a(lo) + a(hi)
          if (total < 0) lo += 1
          else if (total > 0) hi -= 1
          else {
            triplets += List(a(i), a(lo), a(hi))
            val middle = a(lo)
            while (lo < hi && a(lo) == middle) lo += 1 // the next triplet needs a new middle value
            hi -= 1
          }
        }
      }
      i += 1
    }
    triplets.toList
  }
}
