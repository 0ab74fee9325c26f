class Solution:
    def copyRandomList(self, head: Optional["Node"]) -> Optional["Node"]:
        # First pass: one new node per original node. Second pass: wire the copies
        # through the map, so every pointer of the copy lands on a new node.
        copy_of = {None: None}
        node = head
        while node is not None:
            copy_of[node] = Node(node.val)
            node = node.next
        node = head
        while node is not None:
            copy_of[node].next = copy_of[node.next]
            copy_of[node].random = copy_of[node.random]
            node = node.next
        return copy_of[head]
