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
        left, right = head, prev
        while right:
            if left.val != right.val:
                return False
            left, right = left.next, right.next
        return True
