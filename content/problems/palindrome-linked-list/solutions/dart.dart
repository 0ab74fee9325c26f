class Solution {
  bool isPalindrome(ListNode? head) {
    if (head == null) return true;
    // slow stops on the last node of the first half (the middle one for an odd length).
    ListNode slow = head;
    ListNode fast = head;
    while (fast.next?.next != null) {
      slow = slow.next!;
      fast = fast.next!.next!;
    }

    final back = _reverse(slow.next);
    var same = true;
    ListNode? front = head;
    var node = back;
    while (node != null && front != null) {
      if (front.val != node.val) {
        same = false;
        break;
      }
      front = front.next;
      node = node.next;
    }

    slow.next = _reverse(back); // give the caller its list back unchanged
    return same;
  }

  ListNode? _reverse(ListNode? head) {
    ListNode? prev;
    var curr = head;
    while (curr != null) {
      final next = curr.next;
      curr.next = prev;
      prev = curr;
      curr = next;
    }
    return prev;
  }
}
