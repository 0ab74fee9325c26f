class Solution:
    def buildTree(self, inorder: List[int], postorder: List[int]) -> Optional[TreeNode]:
        where = {value: i for i, value in enumerate(inorder)}
        remaining = postorder[:]  # roots are taken from the end

        def build(lo, hi):
            # Builds the subtree whose values are inorder[lo..hi]. Read backwards, postorder lists a
            # root, then its right subtree, then its left one, so the right side is built first.
            if lo > hi:
                return None
            node = TreeNode(remaining.pop())
            mid = where[node.val]
            node.right = build(mid + 1, hi)
            node.left = build(lo, mid - 1)
            return node

        return build(0, len(inorder) - 1)
