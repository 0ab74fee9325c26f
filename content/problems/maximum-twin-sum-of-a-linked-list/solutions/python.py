class Solution:
    def pairSum(self, head: ListNode) -> int:
        # Reverse the first half while the fast pointer finds the middle.
        prev, slow, fast = None, head, head
        while fast and fast.next:
            fast = fast.next.next
            slow.next, prev, slow = prev, slow, slow.next
        # left walks the first half backwards, right the second half forwards: twins line up.
        best = 0
        left, right = prev, slow
        while right:
            best = max(best, left.val + right.val)
            left, right = left.next, right.next
        # Turn the first half back, so the caller's list is as it was.
        after = slow
        while prev:
            prev.next, after, prev = after, prev, prev.next
        return best
