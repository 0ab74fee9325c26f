object Solution {
  def rob(nums: Array[Int]): Int = {
    if (nums.length == 1) return nums(0)
    // best haul over nums(lo until hi), walked by index so that no copy of the array is made
    def line(lo: Int, hi: Int): Int =
      (lo until hi).foldLeft((0, 0)) { case ((prevPrev, prev), i) => (prev, math.max(prev, prevPrev + nums(i))) }._2
    // house 0 and the last house are neighbours, so one of them is always left out
    math.max(line(1, nums.length), line(0, nums.length - 1))
  }
}
