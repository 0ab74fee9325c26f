class Solution:
    def connect(self, root: Optional["Node"]) -> Optional["Node"]:
        leftmost = root
        # Walk each level along the next pointers already set, and link the level below it.
        while leftmost is not None and leftmost.left is not None:
            node = leftmost
            while node is not None:
                node.left.next = node.right
                if node.next is not None:
                    node.right.next = node.next.left  # across to the neighbouring parent's subtree
                node = node.next
            leftmost = leftmost.left
        return root
