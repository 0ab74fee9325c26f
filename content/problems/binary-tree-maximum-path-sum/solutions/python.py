class Solution:
    def maxPathSum(self, root: TreeNode) -> int:
        best = root.val

        def gain(node):
            # The best sum of a path that starts at node and goes down, or 0 if going down does not pay.
            nonlocal best
            if not node:
                return 0
            left = gain(node.left)
            right = gain(node.right)
            best = max(best, node.val + left + right)  # the best path that turns at node
            return max(0, node.val + max(left, right))

        gain(root)
        return best
