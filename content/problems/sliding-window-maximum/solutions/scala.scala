object Solution {
  def maxSlidingWindow(nums: Array[Int], k: Int): Array[Int] = {
    val window = new java.util.ArrayDeque[Int]() // indices whose values fall from front to back
    val result = new Array[Int](nums.length - k + 1)
    for (i <- nums.indices) {
      // Older and not larger: never a maximum again.
      while (!window.isEmpty && nums(window.peekLast) <= nums(i)) window.pollLast()
      window.addLast(i)
      if (window.peekFirst <= i - k) window.pollFirst() // slid out on the left
      if (i >= k - 1) result(i - k + 1) = nums(window.peekFirst)
    }
    result
  }
}
