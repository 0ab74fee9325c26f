class Solution:
    def generateTrees(self, n: int) -> List[Optional[TreeNode]]:
        @lru_cache(maxsize=None)
        def trees(lo, hi):
            # All search trees on the values lo..hi; the empty range has the empty tree only.
            if lo > hi:
                return [None]
            result = []
            for root in range(lo, hi + 1):
                for left in trees(lo, root - 1):
                    for right in trees(root + 1, hi):
                        result.append(TreeNode(root, left, right))
            return result

        return trees(1, n)
