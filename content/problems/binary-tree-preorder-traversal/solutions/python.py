class Solution:
    def preorderTraversal(self, root: Optional[TreeNode]) -> List[int]:
        out = []
        stack = [root] if root else []
        while stack:
            node = stack.pop()
            out.append(node.val)
            # The right child goes on the stack first so that the left one is taken first.
            if node.right:
                stack.append(node.right)
            if node.left:
                stack.append(node.left)
        return out
