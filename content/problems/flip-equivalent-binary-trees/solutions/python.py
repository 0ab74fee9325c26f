class Solution:
    def flipEquiv(self, root1: Optional[TreeNode], root2: Optional[TreeNode]) -> bool:
        if not root1 or not root2:
            return root1 is root2
        if root1.val != root2.val:
            return False
        a, b = root1, root2
        # Either the children match as they are, or they match after a flip at this node.
        return (self.flipEquiv(a.left, b.left) and self.flipEquiv(a.right, b.right)) or (
            self.flipEquiv(a.left, b.right) and self.flipEquiv(a.right, b.left)
        )
