object Solution {
  def zeroFilledSubarray(nums: Array[Int]): Long = {
    var total = 0L // can exceed 2^31 when the array is mostly zeros
    var run = 0
    for (x <- nums) {
      // run zero-filled subarrays end here: one starting at each zero of the current run.
      run = if (x == 0) run + 1 else 0
      total += run
    }
    total
  }
}
