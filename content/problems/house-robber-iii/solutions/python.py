class Solution:
    def rob(self, root: Optional[TreeNode]) -> int:
        # For each subtree, two amounts: the best when its root is robbed and when it is not. Children
        # are finished before their parent with an explicit postorder stack (a chain of 10^4 houses
        # would be too deep for recursion).
        best = {None: (0, 0)}
        stack = [(root, False)]
        while stack:
            node, children_done = stack.pop()
            if node is None:
                continue
            if not children_done:
                stack.extend([(node, True), (node.left, False), (node.right, False)])
                continue
            left_with, left_without = best[node.left]
            right_with, right_without = best[node.right]
            with_node = node.val + left_without + right_without
            without_node = max(left_with, left_without) + max(right_with, right_without)
            best[node] = (with_node, without_node)
        return max(best[root])
