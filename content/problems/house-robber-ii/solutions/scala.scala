object Solution {
  def rob(nums: Array[Int]): Int = {
    if (nums.length == 1) return nums(0)
    def line(houses: Array[Int]): Int =
      houses.foldLeft((0, 0)) { case ((prevPrev, prev), cash) => (prev, math.max(prev, prevPrev + cash)) }._2
    // house 0 and the last house are neighbours, so one of them is always left out
    math.max(line(nums.tail), line(nums.init))
  }
}
