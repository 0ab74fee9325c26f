object Solution {
  def containsNearbyDuplicate(nums: Array[Int], k: Int): Boolean = {
    val window = mutable.HashSet[Int]() // the values at indices i - k .. i - 1
    nums.indices.exists { i =>
      // add returns false when the value is already inside
      val repeated = !window.add(nums(i))
      if (i >= k) window.remove(nums(i - k))
      repeated
    }
  }
}
