class Solution:
    def mergeKLists(self, lists: List[Optional[ListNode]]) -> Optional[ListNode]:
        # The heap holds the current front node of each list; the list index breaks ties,
        # so two nodes are never compared directly.
        heap = [(node.val, i, node) for i, node in enumerate(lists) if node is not None]
        heapify(heap)
        dummy = ListNode()
        tail = dummy
        while heap:
            _, i, node = heappop(heap)
            tail.next = node
            tail = node
            if node.next is not None:
                heappush(heap, (node.next.val, i, node.next))
        return dummy.next
