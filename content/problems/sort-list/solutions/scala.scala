object Solution {
  def sortList(head: ListNode): ListNode = {
    var n = 0
    var node = head
    while (node != null) {
      n += 1
      node = node.next
    }
    val sentinel = new ListNode(0, head)
    // Merge sorted runs of width 1, 2, 4, ... until one run holds every node.
    var width = 1
    while (width < n) {
      var tail = sentinel
      var rest = sentinel.next
      while (rest != null) {
        val left = rest
        val right = cut(left, width)
        rest = cut(right, width)
        tail.next = merge(left, right)
        while (tail.next != null) tail = tail.next
      }
      width *= 2
    }
    sentinel.next
  }

  // Ends the run at start after n nodes and returns what followed them.
  private def cut(start: ListNode, n: Int): ListNode = {
    var node = start
    var i = 1
    while (i < n && node != null) {
      node = node.next
      i += 1
    }
    if (node == null) return null
    val rest = node.next
    node.next = null
    rest
  }

  private def merge(first: ListNode, second: ListNode): ListNode = {
    var a = first
    var b = second
    val sentinel = new ListNode()
    var tail = sentinel
    while (a != null && b != null) {
      if (a.x <= b.x) {
        tail.next = a
        a = a.next
      } else {
        tail.next = b
        b = b.next
      }
      tail = tail.next
    }
    tail.next = if (a != null) a else b
    sentinel.next
  }
}
