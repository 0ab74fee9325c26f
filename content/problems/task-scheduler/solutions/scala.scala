object Solution {
  def leastInterval(tasks: Array[Char], n: Int): Int = {
    val counts = tasks.groupBy(identity).values.map(_.length)
    val most = counts.max
    val tied = counts.count(_ == most)
    // most - 1 full frames of n + 1 minutes, then a last frame of the tied types.
    math.max(tasks.length, (most - 1) * (n + 1) + tied)
  }
}
