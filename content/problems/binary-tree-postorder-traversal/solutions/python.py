class Solution:
    def postorderTraversal(self, root: Optional[TreeNode]) -> List[int]:
        out = []

        def visit(node):
            if node:
                visit(node.left)
                visit(node.right)
                out.append(node.val)

        visit(root)
        return out
