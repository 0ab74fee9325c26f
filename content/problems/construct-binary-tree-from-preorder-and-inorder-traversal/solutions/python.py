class Solution:
    def buildTree(self, preorder: List[int], inorder: List[int]) -> Optional[TreeNode]:
        # Preorder lists each root before its subtrees. A stack holds the path of nodes whose left
        # subtree may still grow: a new value is the left child of the node before it, until inorder
        # says that node's left side is complete; then it is the right child of the last node popped.
        # A loop instead of recursion, so a chain of 3000 nodes works.
        if not preorder:
            return None
        root = TreeNode(preorder[0])
        stack = [root]
        i = 0  # inorder position of the next node whose left subtree is complete
        for value in preorder[1:]:
            node = TreeNode(value)
            parent = stack[-1]
            if parent.val != inorder[i]:
                parent.left = node
            else:
                while stack and stack[-1].val == inorder[i]:
                    parent = stack.pop()
                    i += 1
                parent.right = node
            stack.append(node)
        return root
