class Solution {
  int pairSum(ListNode? head) {
    var slow = head;
    var fast = head;
    while (fast != null) { // even length: slow ends on the first node of the second half
      slow = slow?.next;
      fast = fast.next?.next;
    }

    final back = _reverse(slow);
    var best = 0;
    var front = head;
    var node = back;
    while (node != null && front != null) {
      best = max(best, front.val + node.val);
      front = front.next;
      node = node.next;
    }

    _reverse(back); // give the caller its list back unchanged
    return best;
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
