class Solution:
    def hasCycle(self, head: Optional[ListNode]) -> bool:
        # In a cycle the fast pointer eventually laps the slow one; otherwise it reaches the end.
        slow = fast = head
        while fast and fast.next:
            slow = slow.next
            fast = fast.next.next
            if slow is fast:
                return True
        return False
