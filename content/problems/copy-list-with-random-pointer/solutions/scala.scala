class Node(var _value: Int) {
  var value: Int = _value
  var next: Node = null
  var random: Node = null
}

object Solution {
  def copyRandomList(head: Node): Node = {
    if (head == null) return null
    // 1. Thread each copy in right behind its original: A -> A' -> B -> B' ...
    var node = head
    while (node != null) {
      val copy = new Node(node.value)
      copy.next = node.next
      node.next = copy
      node = copy.next
    }
    // 2. The copy of any node X is X.next, so a copy's random is X.random.next.
    node = head
    while (node != null) {
      if (node.random != null) node.next.random = node.random.next
      node = node.next.next
    }
    // 3. Take the two lists apart, restoring the original.
    val copyHead = head.next
    node = head
    while (node != null) {
      val copy = node.next
      node.next = copy.next
      copy.next = if (copy.next != null) copy.next.next else null
      node = node.next
    }
    copyHead
  }
}
