class Solution {
  void reorderList(ListNode? head) {
    if (head == null) return;
    // slow stops on the last node of the first half (the middle one for an odd length).
    ListNode slow = head;
    ListNode fast = head;
    while (fast.next?.next != null) {
      slow = slow.next!;
      fast = fast.next!.next!;
    }

    var second = _reverse(slow.next);
    slow.next = null; // cut, so the first half ends cleanly

    ListNode? first = head;
    while (second != null && first != null) {
      final firstNext = first.next;
      final secondNext = second.next;
      first.next = second;
      second.next = firstNext;
      first = firstNext;
      second = secondNext;
    }
  }

  ListNode? _reverse(ListNode? head) {
    ListNode? prev;
    var node = head;
    while (node != null) {
      final next = node.next;
      node.next = prev;
      prev = node;
      node = next;
    }
    return prev;
  }
}
