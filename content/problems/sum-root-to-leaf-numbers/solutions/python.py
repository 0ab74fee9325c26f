class Solution:
    def sumNumbers(self, root: Optional[TreeNode]) -> int:
        def total(node, prefix):
            # prefix is the number spelled by the path above node.
            if not node:
                return 0
            number = prefix * 10 + node.val
            if not node.left and not node.right:
                return number
            return total(node.left, number) + total(node.right, number)

        return total(root, 0)
