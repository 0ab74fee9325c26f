class Solution:
    def mergeTrees(self, root1: Optional[TreeNode], root2: Optional[TreeNode]) -> Optional[TreeNode]:
        if not root1 or not root2:
            return root1 or root2
        # Build new nodes where both trees have one; a side only one tree has is reused whole.
        merged = TreeNode(root1.val + root2.val)
        stack = [(merged, root1, root2)]
        while stack:
            node, a, b = stack.pop()
            for side in ("left", "right"):
                x, y = getattr(a, side), getattr(b, side)
                if x and y:
                    child = TreeNode(x.val + y.val)
                    setattr(node, side, child)
                    stack.append((child, x, y))
                else:
                    setattr(node, side, x or y)
        return merged
