class MyStack() {
  private val queue = mutable.Queue[Int]() // the top of the stack is at the front

  def push(x: Int): Unit = {
    queue.enqueue(x)
    // Rotate the older elements behind x, so x comes round to the front.
    for (_ <- 1 until queue.size) queue.enqueue(queue.dequeue())
  }

  def pop(): Int = queue.dequeue()

  def top(): Int = queue.front

  def empty(): Boolean = queue.isEmpty
}
