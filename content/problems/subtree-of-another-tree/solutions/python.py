class Solution:
    def isSubtree(self, root: Optional[TreeNode], subRoot: Optional[TreeNode]) -> bool:
        def same(a, b):
            if not a or not b:
                return a is b
            return a.val == b.val and same(a.left, b.left) and same(a.right, b.right)

        # Try every node of root as the top of the copy.
        stack = [root] if root else []
        while stack:
            node = stack.pop()
            if same(node, subRoot):
                return True
            stack.extend(child for child in (node.left, node.right) if child)
        return False
