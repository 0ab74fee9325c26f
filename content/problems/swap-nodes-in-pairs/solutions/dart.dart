class Solution {
  ListNode? swapPairs(ListNode? head) {
    final dummy = ListNode(0, head);
    var prev = dummy;
    while (prev.next != null && prev.next!.next != null) {
      final first = prev.next!;
      final second = first.next!;
      // prev -> first -> second -> rest  becomes  prev -> second -> first -> rest
      first.next = second.next;
      second.next = first;
      prev.next = second;
      prev = first; // first now stands just before the next pair
    }
    return dummy.next;
  }
}
