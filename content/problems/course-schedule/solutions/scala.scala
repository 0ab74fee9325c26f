object Solution {
  def canFinish(numCourses: Int, prerequisites: Array[Array[Int]]): Boolean = {
    val unlocks = Array.fill(numCourses)(mutable.ArrayBuffer.empty[Int])
    val waiting = new Array[Int](numCourses)
    for (p <- prerequisites) {
      unlocks(p(1)) += p(0)
      waiting(p(0)) += 1
    }
    val queue = mutable.Queue.empty[Int]
    for (c <- 0 until numCourses if waiting(c) == 0) queue.enqueue(c)
    var taken = 0
    while (queue.nonEmpty) {
      val course = queue.dequeue()
      taken += 1
      for (next <- unlocks(course)) {
        waiting(next) -= 1
        if (waiting(next) == 0) queue.enqueue(next)
      }
    }
    // A course on a loop never gets its count down to zero.
    taken == numCourses
  }
}
