class Solution:
    def maxPathSum(self, root: TreeNode) -> int:
        # gain[node]: the best sum of a path that starts at node and goes down, or 0 if going down does
        # not pay. Children are finished before parents with an explicit postorder stack, so a chain
        # of 3 * 10^4 nodes needs no recursion.
        gain = {None: 0}
        best = root.val
        stack = [(root, False)]
        while stack:
            node, children_done = stack.pop()
            if node is None:
                continue
            if not children_done:
                stack.extend([(node, True), (node.right, False), (node.left, False)])
                continue
            left, right = gain[node.left], gain[node.right]
            best = max(best, node.val + left + right)  # the best path that turns at node
            gain[node] = max(0, node.val + max(left, right))
        return best
