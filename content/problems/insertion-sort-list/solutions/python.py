class Solution:
    def insertionSortList(self, head: Optional[ListNode]) -> Optional[ListNode]:
        dummy = ListNode(0, head)
        last_sorted = head  # the sorted part runs from dummy.next to last_sorted
        while last_sorted.next:
            node = last_sorted.next
            if node.val >= last_sorted.val:
                last_sorted = node  # already in place
                continue
            last_sorted.next = node.next
            spot = dummy
            while spot.next.val <= node.val:
                spot = spot.next
            node.next = spot.next
            spot.next = node
        return dummy.next
