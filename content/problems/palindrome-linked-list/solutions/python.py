class Solution:
    def isPalindrome(self, head: Optional[ListNode]) -> bool:
        # Find the middle with a slow and a fast pointer.
        slow = fast = head
        while fast and fast.next:
            slow, fast = slow.next, fast.next.next
        # Reverse the second half in place.
        prev = None
        while slow:
            slow.next, prev, slow = prev, slow, slow.next
        # Walk both halves towards the middle and compare.
        same = True
        left, right = head, prev
        while right and same:
            same = left.val == right.val
            left, right = left.next, right.next
        # Reverse the second half back, so the caller's list is as it was.
        back = None
        while prev:
            prev.next, back, prev = back, prev, prev.next
        return same
