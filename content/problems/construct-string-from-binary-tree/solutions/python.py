class Solution:
    def tree2str(self, root: Optional[TreeNode]) -> str:
        # Preorder with an explicit stack of nodes still to write and literal brackets, so a chain of
        # 10^4 nodes needs no recursion. The right part is pushed first and therefore written last.
        parts = []
        stack = [root]
        while stack:
            item = stack.pop()
            if isinstance(item, str):
                parts.append(item)
                continue
            parts.append(str(item.val))
            if item.right:
                stack.extend([")", item.right, "("])
            if item.left or item.right:
                # The left pair is needed whenever anything follows it, even when it stays empty.
                stack.append(")")
                if item.left:
                    stack.append(item.left)
                stack.append("(")
        return "".join(parts)
