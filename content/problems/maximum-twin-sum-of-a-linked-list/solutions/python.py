class Solution:
    def pairSum(self, head: ListNode) -> int:
        # Reverse the first half while the fast pointer finds the middle.
        prev, slow, fast = None, head, head
        while fast and fast.next:
            fast = fast.next.next
            slow.next, prev, slow = prev, slow, slow.next
        # prev walks the first half backwards, slow the second half forwards: twins line up.
        best = 0
        while slow:
            best = max(best, prev.val + slow.val)
            prev, slow = prev.next, slow.next
        return best
