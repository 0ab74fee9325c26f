class Solution {
  ListNode? sortList(ListNode? head) {
    var n = 0;
    for (var node = head; node != null; node = node.next) {
      n++;
    }
    final sentinel = ListNode(0, head);
    // Merge sorted runs of width 1, 2, 4, ... until one run holds every node.
    for (var width = 1; width < n; width *= 2) {
      var tail = sentinel;
      var rest = sentinel.next;
      while (rest != null) {
        final left = rest;
        final right = _cut(left, width);
        rest = _cut(right, width);
        tail.next = _merge(left, right);
        while (tail.next != null) {
          tail = tail.next!;
        }
      }
    }
    return sentinel.next;
  }

  // Ends the run at node after n nodes and returns what followed them.
  ListNode? _cut(ListNode? node, int n) {
    for (var i = 1; i < n && node != null; i++) {
      node = node.next;
    }
    if (node == null) return null;
    final rest = node.next;
    node.next = null;
    return rest;
  }

  ListNode? _merge(ListNode? a, ListNode? b) {
    final sentinel = ListNode();
    var tail = sentinel;
    while (a != null && b != null) {
      if (a.val <= b.val) {
        tail.next = a;
        a = a.next;
      } else {
        tail.next = b;
        b = b.next;
      }
      tail = tail.next!;
    }
    tail.next = a ?? b;
    return sentinel.next;
  }
}
