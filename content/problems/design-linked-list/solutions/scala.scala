class MyLinkedList() {
  private class Node(val value: Int) {
    var prev: Node = null
    var next: Node = null
  }

  private val front = new Node(0) // sentinels at both ends
  private val rear = new Node(0)
  front.next = rear
  rear.prev = front
  private var size = 0

  // The node at position index; index == size gives the rear sentinel.
  private def nodeAt(index: Int): Node = {
    var node: Node = null
    if (index < size / 2) {
      node = front.next
      for (_ <- 0 until index) node = node.next
    } else {
      node = rear
      for (_ <- index until size) node = node.prev
    }
    node
  }

  def get(index: Int): Int = if (index < size) nodeAt(index).value else -1

  def addAtHead(`val`: Int): Unit = addAtIndex(0, `val`)

  def addAtTail(`val`: Int): Unit = addAtIndex(size, `val`)

  def addAtIndex(index: Int, `val`: Int): Unit = {
    if (index > size) return
    val after = nodeAt(index)
    val before = after.prev
    val node = new Node(`val`)
    node.prev = before
    node.next = after
    before.next = node
    after.prev = node
    size += 1
  }

  def deleteAtIndex(index: Int): Unit = {
    if (index >= size) return
    val node = nodeAt(index)
    node.prev.next = node.next
    node.next.prev = node.prev
    size -= 1
  }
}
