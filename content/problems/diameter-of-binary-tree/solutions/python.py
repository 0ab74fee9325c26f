class Solution:
    def diameterOfBinaryTree(self, root: Optional[TreeNode]) -> int:
        best = 0

        def height(node):
            # Returns the number of nodes on the longest downward path from node.
            nonlocal best
            if not node:
                return 0
            left, right = height(node.left), height(node.right)
            best = max(best, left + right)  # edges of the longest path bending at node
            return 1 + max(left, right)

        height(root)
        return best
