class Solution:
    def kthSmallest(self, root: TreeNode, k: int) -> int:
        # Inorder with a stack, stopping at the k-th node instead of walking the whole tree.
        stack = []
        node = root
        while True:
            while node:
                stack.append(node)
                node = node.left
            node = stack.pop()
            k -= 1
            if k == 0:
                return node.val
            node = node.right
