class Solution {
  ListNode? rotateRight(ListNode? head, int k) {
    if (head == null) return null;
    var n = 1;
    var tail = head;
    while (tail.next != null) {
      tail = tail.next!;
      n++;
    }
    final t = k % n;
    if (t == 0) return head;
    var newTail = head;
    for (var i = 0; i < n - t - 1; i++) {
      newTail = newTail.next!;
    }
    final newHead = newTail.next;
    newTail.next = null;
    tail.next = head; // the old front now follows the old end
    return newHead;
  }
}
