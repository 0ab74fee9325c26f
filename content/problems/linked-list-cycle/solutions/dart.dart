class Solution {
  bool hasCycle(ListNode? head) {
    var slow = head;
    var fast = head;
    while (fast != null && fast.next != null) {
      slow = slow?.next;
      fast = fast.next!.next;
      if (identical(slow, fast)) return true; // fast has caught up from behind inside the loop
    }
    return false;
  }
}
