object Solution {
  def reorderList(head: ListNode): Unit = {
    // slow stops on the last node of the first half (the middle one for an odd length).
    var slow = head
    var fast = head
    while (fast.next != null && fast.next.next != null) {
      slow = slow.next
      fast = fast.next.next
    }

    var second = reverse(slow.next)
    slow.next = null // cut, so the first half ends cleanly

    var first = head
    while (second != null) {
      val firstNext = first.next
      val secondNext = second.next
      first.next = second
      second.next = firstNext
      first = firstNext
      second = secondNext
    }
  }

  private def reverse(head: ListNode): ListNode = {
    var prev: ListNode = null
    var node = head
    while (node != null) {
      val next = node.next
      node.next = prev
      prev = node
      node = next
    }
    prev
  }
}
