class BSTIterator:
    def __init__(self, root: Optional[TreeNode]):
        # The stack holds the path of nodes whose values are still to come, smallest on top.
        self.stack = []
        self._push_left_edge(root)

    def _push_left_edge(self, node):
        while node:
            self.stack.append(node)
            node = node.left

    def next(self) -> int:
        node = self.stack.pop()
        self._push_left_edge(node.right)
        return node.val

    def hasNext(self) -> bool:
        return bool(self.stack)
