object Solution {
  def twoCitySchedCost(costs: Array[Array[Int]]): Int = {
    val n = costs.length / 2
    // the people for whom A saves the most over B go to A
    val bySaving = costs.sortBy(c => c(0) - c(1))
    bySaving.zipWithIndex.map { case (c, i) => if (i < n) c(0) else c(1) }.sum
  }
}
