class Solution:
    def reverseList(self, head: Optional[ListNode]) -> Optional[ListNode]:
        prev = None
        while head:
            # Point the current node back, then step forward along the old link.
            head.next, prev, head = prev, head, head.next
        return prev
