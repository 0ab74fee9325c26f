class MyCircularQueue(_k: Int) {
  private val slots = new Array[Int](_k)
  private var head = 0 // slot of the front element
  private var count = 0

  def enQueue(value: Int): Boolean = {
    if (isFull()) return false
    slots((head + count) % slots.length) = value
    count += 1
    true
  }

  def deQueue(): Boolean = {
    if (isEmpty()) return false
    head = (head + 1) % slots.length
    count -= 1
    true
  }

  def Front(): Int = if (isEmpty()) -1 else slots(head)

  def Rear(): Int = if (isEmpty()) -1 else slots((head + count - 1) % slots.length)

  def isEmpty(): Boolean = count == 0

  def isFull(): Boolean = count == slots.length
}
