class Solution {
  ListNode? addTwoNumbers(ListNode? l1, ListNode? l2) {
    final dummy = ListNode(0);
    var tail = dummy;
    var a = l1;
    var b = l2;
    var carry = 0;
    // A leftover carry adds one more digit even after both lists have ended.
    while (a != null || b != null || carry != 0) {
      final total = carry + (a?.val ?? 0) + (b?.val ?? 0);
      a = a?.next;
      b = b?.next;
      final digit = ListNode(total % 10);
      tail.next = digit;
      tail = digit;
      carry = total ~/ 10;
    }
    return dummy.next;
  }
}
