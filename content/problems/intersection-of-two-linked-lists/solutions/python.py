class Solution:
    def getIntersectionNode(self, headA: ListNode, headB: ListNode) -> Optional[ListNode]:
        # Each pointer walks its own list and then the other one. Both cover the same total distance,
        # so they meet at the first shared node, or both reach None together when there is none.
        a, b = headA, headB
        while a is not b:
            a = a.next if a is not None else headB
            b = b.next if b is not None else headA
        return a
