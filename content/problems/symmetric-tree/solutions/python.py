class Solution:
    def isSymmetric(self, root: Optional[TreeNode]) -> bool:
        def mirrors(a, b):
            if not a or not b:
                return a is b
            # The outer children must match each other, and so must the inner ones.
            return a.val == b.val and mirrors(a.left, b.right) and mirrors(a.right, b.left)

        return root is None or mirrors(root.left, root.right)
