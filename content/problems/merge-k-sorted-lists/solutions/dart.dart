class Solution {
  ListNode? mergeKLists(List<ListNode?> lists) {
    if (lists.isEmpty) return null;
    // Each round merges neighbours in pairs and halves the number of lists.
    var round = lists;
    while (round.length > 1) {
      final merged = <ListNode?>[];
      for (var i = 0; i < round.length; i += 2) {
        final other = i + 1 < round.length ? round[i + 1] : null;
        merged.add(_mergeTwo(round[i], other));
      }
      round = merged;
    }
    return round[0];
  }

  ListNode? _mergeTwo(ListNode? first, ListNode? second) {
    final dummy = ListNode(0);
    var tail = dummy;
    var a = first;
    var b = second;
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
    tail.next = a ?? b; // the rest of the other list is already sorted
    return dummy.next;
  }
}
