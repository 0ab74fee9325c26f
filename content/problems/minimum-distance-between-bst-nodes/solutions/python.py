class Solution:
    def minDiffInBST(self, root: TreeNode) -> int:
        # An inorder walk yields the values sorted, so only neighbours in that order need comparing.
        best = math.inf
        previous = None
        stack = []
        node = root
        while node or stack:
            while node:
                stack.append(node)
                node = node.left
            node = stack.pop()
            if previous is not None:
                best = min(best, node.val - previous)
            previous = node.val
            node = node.right
        return best
