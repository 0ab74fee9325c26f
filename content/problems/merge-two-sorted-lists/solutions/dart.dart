class Solution {
  ListNode? mergeTwoLists(ListNode? list1, ListNode? list2) {
    final dummy = ListNode(); // placeholder in front of the merged list
    var tail = dummy;
    var a = list1;
    var b = list2;
    while (a != null && b != null) {
      if (a.val <= b.val) {
        tail.next = a;
        tail = a;
        a = a.next;
      } else {
        tail.next = b;
        tail = b;
        b = b.next;
      }
    }
    // The remaining nodes are already sorted and no smaller than anything attached.
    tail.next = a ?? b;
    return dummy.next;
  }
}
