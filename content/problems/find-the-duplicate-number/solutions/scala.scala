object Solution {
  def findDuplicate(nums: Array[Int]): Int = {
    // Index i links to index nums(i); the repeated value is where the cycle starts.
    var slow = nums(0)
    var fast = nums(nums(0))
    while (slow != fast) {
      slow = nums(slow)
      fast = nums(nums(fast))
    }
    var finder = 0
    while (finder != slow) {
      finder = nums(finder)
      slow = nums(slow)
    }
    slow
  }
}
