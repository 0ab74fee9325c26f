class Solution:
    def removeNthFromEnd(self, head: ListNode, n: int) -> Optional[ListNode]:
        dummy = ListNode(0, head)
        # Keep a gap of n nodes between lead and trail; when lead runs off the end,
        # trail stands just before the node to remove.
        lead = trail = dummy
        for _ in range(n + 1):
            lead = lead.next
        while lead:
            lead, trail = lead.next, trail.next
        trail.next = trail.next.next
        return dummy.next
