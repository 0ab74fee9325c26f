class Solution:
    def rob(self, root: Optional[TreeNode]) -> int:
        # For each subtree return two amounts: the best when its root is robbed and when it is not.
        def best(node):
            if not node:
                return 0, 0
            left_with, left_without = best(node.left)
            right_with, right_without = best(node.right)
            with_node = node.val + left_without + right_without
            without_node = max(left_with, left_without) + max(right_with, right_without)
            return with_node, without_node

        return max(best(root))
