class Solution:
    def reverseKGroup(self, head: Optional[ListNode], k: int) -> Optional[ListNode]:
        dummy = ListNode(0, head)
        group_prev = dummy
        while True:
            # Find the k-th node after group_prev; stop if the group is incomplete.
            kth = group_prev
            for _ in range(k):
                kth = kth.next
                if not kth:
                    return dummy.next
            group_next = kth.next
            # Reverse the group, pointing its first node at what follows it.
            prev, node = group_next, group_prev.next
            while node is not group_next:
                node.next, prev, node = prev, node, node.next
            first = group_prev.next
            group_prev.next = kth
            group_prev = first
