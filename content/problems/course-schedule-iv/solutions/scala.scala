object Solution {
  def checkIfPrerequisite(numCourses: Int, prerequisites: Array[Array[Int]], queries: Array[Array[Int]]): List[Boolean] = {
    val later = Array.fill(numCourses)(mutable.ArrayBuffer.empty[Int])
    for (p <- prerequisites) later(p(0)) += p(1)
    val reach = Array.tabulate(numCourses) { s =>
      val row = new Array[Boolean](numCourses) // row(c): can s reach c?
      val queue = mutable.Queue(s)
      while (queue.nonEmpty) {
        for (next <- later(queue.dequeue()) if !row(next)) {
          row(next) = true
          queue.enqueue(next)
        }
      }
      row
    }
    queries.map(q => reach(q(0))(q(1))).toList
  }
}
