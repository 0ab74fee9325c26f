class Solution:
    def middleNode(self, head: ListNode) -> ListNode:
        # The fast pointer moves two steps per step of the slow one.
        slow = fast = head
        while fast and fast.next:
            slow = slow.next
            fast = fast.next.next
        return slow
