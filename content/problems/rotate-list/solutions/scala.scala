object Solution {
  def rotateRight(head: ListNode, k: Int): ListNode = {
    if (head == null) return null
    var n = 1
    var tail = head
    while (tail.next != null) {
      tail = tail.next
      n += 1
    }
    val t = k % n
    if (t == 0) return head
    var newTail = head
    for (_ <- 0 until n - t - 1) newTail = newTail.next
    val newHead = newTail.next
    newTail.next = null
    tail.next = head // the old front now follows the old end
    newHead
  }
}
