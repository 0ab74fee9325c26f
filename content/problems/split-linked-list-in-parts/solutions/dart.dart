class Solution {
  List<ListNode?> splitListToParts(ListNode? head, int k) {
    var n = 0;
    for (var node = head; node != null; node = node.next) {
      n++;
    }
    final base = n ~/ k;
    final extra = n % k;
    final parts = List<ListNode?>.filled(k, null);
    var node = head;
    for (var i = 0; i < k; i++) {
      parts[i] = node;
      final size = base + (i < extra ? 1 : 0);
      if (size == 0) continue;
      var last = node!;
      for (var step = 1; step < size; step++) {
        last = last.next!;
      }
      // Cut after the part's last node and carry on with the rest.
      node = last.next;
      last.next = null;
    }
    return parts;
  }
}
