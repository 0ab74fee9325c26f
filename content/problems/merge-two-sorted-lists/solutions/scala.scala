object Solution {
  def mergeTwoLists(list1: ListNode, list2: ListNode): ListNode = {
    val dummy = new ListNode() // placeholder in front of the merged list
    var tail = dummy
    var a = list1
    var b = list2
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
    // The remaining nodes are already sorted and no smaller than anything attached.
    tail.next = if (a != null) a else b
    dummy.next
  }
}
