import scala.collection.mutable

object Solution {
  def twoSum(nums: Array[Int], target: Int): Array[Int] = {
    val seen = mutable.HashMap.empty[Int, Int] // value -> index of an earlier element
    var i = 0
    while (i < nums.length) {
      seen.get(target - nums(i)) match {
        case Some(j) => return Array(j, i)
        case None => seen(nums(i)) = i
      }
      i += 1
    }
    Array.empty[Int]
  }
}
