object Solution {
  def addTwoNumbers(l1: ListNode, l2: ListNode): ListNode = {
    val dummy = new ListNode(0)
    var tail = dummy
    var a = l1
    var b = l2
    var carry = 0
    // A leftover carry adds one more digit even after both lists have ended.
    while (a != null || b != null || carry != 0) {
      var total = carry
      if (a != null) {
        total += a.x
        a = a.next
      }
      if (b != null) {
        total += b.x
        b = b.next
      }
      tail.next = new ListNode(total % 10)
      tail = tail.next
      carry = total / 10
    }
    dummy.next
  }
}
