object Solution {
  def minimumDifference(nums: Array[Int], k: Int): Int = {
    val scores = nums.sorted
    // The window scores(i .. i + k - 1) is the tightest team whose lowest score is scores(i).
    (0 to scores.length - k).map(i => scores(i + k - 1) - scores(i)).min
  }
}
