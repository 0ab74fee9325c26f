class Solution:
    def maxDepth(self, root: Optional[TreeNode]) -> int:
        # Depth-first with an explicit stack of (node, depth), so a tall, thin tree needs no deep recursion.
        deepest = 0
        stack = [(root, 1)] if root else []
        while stack:
            node, depth = stack.pop()
            deepest = max(deepest, depth)
            for child in (node.left, node.right):
                if child:
                    stack.append((child, depth + 1))
        return deepest
