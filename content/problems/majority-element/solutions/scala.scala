object Solution {
  def majorityElement(nums: Array[Int]): Int = {
    // Different values cancel in pairs; the majority outnumbers all others together, so it survives.
    var candidate = 0
    var votes = 0
    for (x <- nums) {
      if (votes == 0) candidate = x // everything before x has cancelled out
      votes += (if (x == candidate) 1 else -1)
    }
    candidate
  }
}
