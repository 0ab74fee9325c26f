class Solution:
    def diameterOfBinaryTree(self, root: Optional[TreeNode]) -> int:
        # Postorder with an explicit stack: a node is finished once both children are, and then its
        # height (nodes on the longest downward path) is known. A chain of 10^4 nodes needs no recursion.
        height = {None: 0}
        best = 0
        stack = [(root, False)]
        while stack:
            node, children_done = stack.pop()
            if node is None:
                continue
            if not children_done:
                stack.append((node, True))
                stack.append((node.right, False))
                stack.append((node.left, False))
                continue
            left, right = height[node.left], height[node.right]
            best = max(best, left + right)  # edges of the longest path bending at node
            height[node] = 1 + max(left, right)
        return best
