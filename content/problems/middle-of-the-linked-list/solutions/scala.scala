object Solution {
  def middleNode(head: ListNode): ListNode = {
    var slow = head
    var fast = head
    // fast covers twice the distance, so slow is halfway when fast runs out.
    while (fast != null && fast.next != null) {
      slow = slow.next
      fast = fast.next.next
    }
    slow
  }
}
