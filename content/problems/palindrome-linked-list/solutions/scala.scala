object Solution {
  def isPalindrome(head: ListNode): Boolean = {
    // slow stops on the last node of the first half (the middle one for an odd length).
    var slow = head
    var fast = head
    while (fast.next != null && fast.next.next != null) {
      slow = slow.next
      fast = fast.next.next
    }

    val back = reverse(slow.next)
    var front = head
    var node = back
    while (node != null && front.x == node.x) {
      front = front.next
      node = node.next
    }
    val same = node == null // the whole back half matched

    slow.next = reverse(back) // give the caller its list back unchanged
    same
  }

  private def reverse(head: ListNode): ListNode = {
    var prev: ListNode = null
    var curr = head
    while (curr != null) {
      val next = curr.next
      curr.next = prev
      prev = curr
      curr = next
    }
    prev
  }
}
