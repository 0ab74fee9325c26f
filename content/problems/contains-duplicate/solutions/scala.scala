import scala.collection.mutable

object Solution {
  def containsDuplicate(nums: Array[Int]): Boolean = {
    val seen = mutable.HashSet.empty[Int]
    // add returns false when the value was already in the set.
    nums.exists(x => !seen.add(x))
  }
}
