class Solution {
  ListNode? swapNodes(ListNode? head, int k) {
    var front = head!;
    for (var i = 0; i < k - 1; i++) {
      front = front.next!;
    }
    // back trails the runner by k - 1 nodes, so it stops k from the end.
    var runner = front;
    var back = head; // already promoted to non-null by head! above
    while (runner.next != null) {
      runner = runner.next!;
      back = back.next!;
    }
    final value = front.val;
    front.val = back.val;
    back.val = value;
    return head;
  }
}
