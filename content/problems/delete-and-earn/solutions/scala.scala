object Solution {
  def deleteAndEarn(nums: Array[Int]): Int = {
    val bucket = new Array[Int](nums.max + 1)
    nums.foreach(x => bucket(x) += x) // all cards of value x are cashed together
    // House Robber: value v conflicts with v - 1
    bucket.foldLeft((0, 0)) { case ((prevPrev, prev), points) => (prev, math.max(prev, prevPrev + points)) }._2
  }
}
