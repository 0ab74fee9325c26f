object Solution {
  def mergeKLists(lists: Array[ListNode]): ListNode = {
    if (lists.isEmpty) return null
    // Each round merges neighbours in pairs and halves the number of lists.
    var round = lists.toVector
    while (round.size > 1) {
      round = round.grouped(2).map(pair => mergeTwo(pair(0), if (pair.size > 1) pair(1) else null)).toVector
    }
    round(0)
  }

  private def mergeTwo(first: ListNode, second: ListNode): ListNode = {
    val dummy = new ListNode(0)
    var tail = dummy
    var a = first
    var b = second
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
    tail.next = if (a != null) a else b // the rest of the other list is already sorted
    dummy.next
  }
}
