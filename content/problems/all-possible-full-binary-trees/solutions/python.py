class Solution:
    def allPossibleFBT(self, n: int) -> List[Optional[TreeNode]]:
        # trees[m]: every full tree with m nodes. The root's two subtrees are full trees whose sizes
        # are odd and add up to m - 1.
        trees = {1: [TreeNode(0)]}
        for m in range(3, n + 1, 2):
            trees[m] = [
                TreeNode(0, left, right)
                for left_size in range(1, m - 1, 2)
                for left in trees[left_size]
                for right in trees[m - 1 - left_size]
            ]
        return trees.get(n, [])
