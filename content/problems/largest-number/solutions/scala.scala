object Solution {
  def largestNumber(nums: Array[Int]): String = {
    // a goes first when a + b reads larger than b + a.
    val words = nums.map(_.toString).sortWith((a, b) => a + b > b + a)
    // After sorting, a leading "0" means every card is 0.
    if (words.head == "0") "0" else words.mkString
  }
}
