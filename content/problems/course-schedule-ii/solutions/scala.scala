object Solution {
  def findOrder(numCourses: Int, prerequisites: Array[Array[Int]]): Array[Int] = {
    val unlocks = Array.fill(numCourses)(mutable.ArrayBuffer.empty[Int])
    val waiting = new Array[Int](numCourses)
    for (p <- prerequisites) {
      unlocks(p(1)) += p(0)
      waiting(p(0)) += 1
    }
    // order is also the queue: head reads it, tail appends to it.
    val order = new Array[Int](numCourses)
    var tail = 0
    for (c <- 0 until numCourses if waiting(c) == 0) {
      order(tail) = c
      tail += 1
    }
    var head = 0
    while (head < tail) {
      for (next <- unlocks(order(head))) {
        waiting(next) -= 1
        if (waiting(next) == 0) {
          order(tail) = next
          tail += 1
        }
      }
      head += 1
    }
    // Courses on a loop are never placed.
    if (tail == numCourses) order else Array.empty[Int]
  }
}
