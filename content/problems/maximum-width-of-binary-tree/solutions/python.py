class Solution:
    def widthOfBinaryTree(self, root: TreeNode) -> int:
        # Give each node its position on its level: the children of position i are 2i and 2i + 1.
        best = 0
        level = [(root, 0)]
        while level:
            best = max(best, level[-1][1] - level[0][1] + 1)
            level = [
                (child, 2 * i + offset)
                for node, i in level
                for offset, child in ((0, node.left), (1, node.right))
                if child
            ]
        return best
