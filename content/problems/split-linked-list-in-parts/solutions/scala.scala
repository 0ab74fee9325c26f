object Solution {
  def splitListToParts(head: ListNode, k: Int): Array[ListNode] = {
    var n = 0
    var node = head
    while (node != null) {
      n += 1
      node = node.next
    }
    val base = n / k
    val extra = n % k
    val parts = new Array[ListNode](k)
    node = head
    for (i <- 0 until k) {
      parts(i) = node
      val size = base + (if (i < extra) 1 else 0)
      if (size > 0) {
        for (_ <- 1 until size) node = node.next
        // Cut after the part's last node and carry on with the rest.
        val rest = node.next
        node.next = null
        node = rest
      }
    }
    parts
  }
}
