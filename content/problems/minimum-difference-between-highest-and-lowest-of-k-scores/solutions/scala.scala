object Solution {
  def minimumDifference(nums: Array[Int], k: Int): Int = {
    val scores = nums.sorted
    // Each block of k neighbours in sorted order is the tightest team whose lowest score is its first.
    scores.sliding(k).map(team => team.last - team.head).min
  }
}
