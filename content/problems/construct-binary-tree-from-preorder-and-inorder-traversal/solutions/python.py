class Solution:
    def buildTree(self, preorder: List[int], inorder: List[int]) -> Optional[TreeNode]:
        index_in_inorder = {value: i for i, value in enumerate(inorder)}
        next_root = 0  # preorder lists every subtree's root before the rest of that subtree

        def build(lo, hi):
            # Builds the subtree made of inorder[lo..hi].
            nonlocal next_root
            if lo > hi:
                return None
            value = preorder[next_root]
            next_root += 1
            split = index_in_inorder[value]
            node = TreeNode(value)
            node.left = build(lo, split - 1)
            node.right = build(split + 1, hi)
            return node

        return build(0, len(inorder) - 1)
