object Solution {
  def swapPairs(head: ListNode): ListNode = {
    val dummy = new ListNode(0, head)
    var prev = dummy
    while (prev.next != null && prev.next.next != null) {
      val first = prev.next
      val second = first.next
      // prev -> first -> second -> rest  becomes  prev -> second -> first -> rest
      first.next = second.next
      second.next = first
      prev.next = second
      prev = first // first now stands just before the next pair
    }
    dummy.next
  }
}
