object Solution {
  def bestTeamScore(scores: Array[Int], ages: Array[Int]): Int = {
    val size = scores.max
    val tree = new Array[Int](size + 1) // Fenwick tree of best team totals, indexed by last score
    var answer = 0
    for ((_, score) <- ages.zip(scores).sorted) { // by age, then score
      var before = 0
      var i = score
      while (i > 0) {
        before = math.max(before, tree(i))
        i -= i & -i
      }
      val total = score + before // best earlier team whose last score is at most this one
      i = score
      while (i <= size) {
        tree(i) = math.max(tree(i), total)
        i += i & -i
      }
      answer = math.max(answer, total)
    }
    answer
  }
}
