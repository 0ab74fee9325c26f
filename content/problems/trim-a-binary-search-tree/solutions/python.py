class Solution:
    def trimBST(self, root: Optional[TreeNode], low: int, high: int) -> Optional[TreeNode]:
        # A node below the range takes its whole left subtree with it; only its right side can hold
        # values in range, so it is replaced by its right child (the mirror holds above the range).
        def settle(node):
            while node and not low <= node.val <= high:
                node = node.right if node.val < low else node.left
            return node

        root = settle(root)
        # Every kept node gets its children settled the same way; a stack instead of recursion,
        # since the tree may be a chain of 10^4 nodes.
        stack = [root] if root else []
        while stack:
            node = stack.pop()
            node.left, node.right = settle(node.left), settle(node.right)
            stack.extend(child for child in (node.left, node.right) if child)
        return root
