object Solution {
  def pairSum(head: ListNode): Int = {
    var slow = head
    var fast = head
    while (fast != null) { // even length: slow ends on the first node of the second half
      slow = slow.next
      fast = fast.next.next
    }

    val back = reverse(slow)
    var best = 0
    var front = head
    var node = back
    while (node != null) {
      best = best max (front.x + node.x)
      front = front.next
      node = node.next
    }

    reverse(back) // give the caller its list back unchanged
    best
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
