object Solution {
  def findMaximizedCapital(k: Int, w: Int, profits: Array[Int], capital: Array[Int]): Int = {
    val projects = capital.zip(profits).sortBy(_._1) // (capital, profit)
    val unlocked = mutable.PriorityQueue.empty[Int] // profits, largest first
    var money = w
    var next = 0
    var round = 0
    var stuck = false
    while (round < k && !stuck) {
      while (next < projects.length && projects(next)._1 <= money) {
        unlocked.enqueue(projects(next)._2)
        next += 1
      }
      // Nothing affordable is left, so the money stays as it is.
      if (unlocked.isEmpty) stuck = true
      else money += unlocked.dequeue()
      round += 1
    }
    money
  }
}
