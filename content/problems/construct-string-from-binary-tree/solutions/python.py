class Solution:
    def tree2str(self, root: Optional[TreeNode]) -> str:
        parts = []

        def write(node):
            parts.append(str(node.val))
            if node.left or node.right:
                # The left pair is needed whenever anything follows it.
                parts.append("(")
                if node.left:
                    write(node.left)
                parts.append(")")
            if node.right:
                parts.append("(")
                write(node.right)
                parts.append(")")

        write(root)
        return "".join(parts)
