class Solution:
    def reorderList(self, head: Optional[ListNode]) -> None:
        # 1. Find the end of the first half (the middle node for an odd length).
        slow, fast = head, head
        while fast.next is not None and fast.next.next is not None:
            slow = slow.next
            fast = fast.next.next

        # 2. Cut the list there and reverse the second half.
        previous, current = None, slow.next
        slow.next = None
        while current is not None:
            following = current.next
            current.next = previous
            previous, current = current, following

        # 3. Weave the reversed back half into the front half.
        front, back = head, previous
        while back is not None:
            front_next, back_next = front.next, back.next
            front.next = back
            back.next = front_next
            front, back = front_next, back_next
