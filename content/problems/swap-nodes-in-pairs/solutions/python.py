class Solution:
    def swapPairs(self, head: Optional[ListNode]) -> Optional[ListNode]:
        dummy = ListNode(0, head)
        prev = dummy
        while prev.next and prev.next.next:
            first, second = prev.next, prev.next.next
            # prev -> first -> second -> rest  becomes  prev -> second -> first -> rest
            first.next = second.next
            second.next = first
            prev.next = second
            prev = first
        return dummy.next
