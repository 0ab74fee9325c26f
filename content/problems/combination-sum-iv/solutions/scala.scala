object Solution {
  def combinationSum4(nums: Array[Int], target: Int): Int = {
    val ways = new Array[Int](target + 1) // ways(total): rhythms that fill exactly total
    ways(0) = 1
    for (total <- 1 to target; x <- nums if x <= total) {
      ways(total) += ways(total - x) // x is the last beat; unused entries may wrap, harmlessly
    }
    ways(target)
  }
}
