class Solution {
  ListNode? partition(ListNode? head, int x) {
    final low = ListNode();
    final high = ListNode();
    var lowTail = low;
    var highTail = high;
    for (var node = head; node != null; node = node.next) {
      if (node.val < x) {
        lowTail.next = node;
        lowTail = node;
      } else {
        highTail.next = node;
        highTail = node;
      }
    }
    highTail.next = null; // it may still point to a node of the low chain
    lowTail.next = high.next;
    return low.next;
  }
}
