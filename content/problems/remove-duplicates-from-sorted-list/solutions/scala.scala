object Solution {
  def deleteDuplicates(head: ListNode): ListNode = {
    var node = head
    while (node != null && node.next != null) {
      if (node.next.x == node.x) {
        node.next = node.next.next // a copy; the new successor may be one too
      } else {
        node = node.next
      }
    }
    head
  }
}
