object Solution {
  def missingNumber(nums: Array[Int]): Int =
    // n has no index of its own, so it starts the XOR; every present number meets itself and cancels.
    nums.indices.foldLeft(nums.length)((result, i) => result ^ i ^ nums(i))
}
