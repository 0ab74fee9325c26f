class MinStack() {
  // Immutable lists used as stacks: the head is the top.
  private var values = List.empty[Int]
  private var minima = List.empty[Int] // every value that was at most the minimum when it arrived

  def push(`val`: Int): Unit = {
    values = `val` :: values
    if (minima.isEmpty || `val` <= minima.head) minima = `val` :: minima
  }

  def pop(): Unit = {
    if (values.head == minima.head) minima = minima.tail
    values = values.tail
  }

  def top(): Int = values.head

  def getMin(): Int = minima.head
}
