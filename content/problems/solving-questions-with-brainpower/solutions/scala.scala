object Solution {
  def mostPoints(questions: Array[Array[Int]]): Long = {
    val n = questions.length
    val best = new Array[Long](n + 1) // best(i): most points from question i to the end
    for (i <- n - 1 to 0 by -1) {
      val resume = math.min(n, i + questions(i)(1) + 1) // first question open after answering i
      best(i) = math.max(best(i + 1), questions(i)(0) + best(resume))
    }
    best(0)
  }
}
