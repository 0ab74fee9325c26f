class Solution:
    def splitListToParts(self, head: Optional[ListNode], k: int) -> List[Optional[ListNode]]:
        length = 0
        node = head
        while node is not None:
            length += 1
            node = node.next

        # Every part gets base nodes, and the first extra parts get one more.
        base, extra = divmod(length, k)
        parts = []
        node = head
        for i in range(k):
            parts.append(node)
            size = base + (1 if i < extra else 0)
            for _ in range(size - 1):
                node = node.next
            if size > 0:
                # Cut after the part's last node and carry on with the rest.
                following = node.next
                node.next = None
                node = following
        return parts
