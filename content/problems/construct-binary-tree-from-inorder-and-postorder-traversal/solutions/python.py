class Solution:
    def buildTree(self, inorder: List[int], postorder: List[int]) -> Optional[TreeNode]:
        # Read postorder backwards: each value is a root, then its right subtree, then its left one.
        # A stack holds the nodes still waiting for a left subtree; a value goes right of the node
        # before it until that node's inorder turn is passed. No recursion, so a chain of 3000 works.
        if not postorder:
            return None
        root = TreeNode(postorder[-1])
        stack = [root]
        i = len(inorder) - 1  # inorder read backwards: the next node whose right side is complete
        for value in reversed(postorder[:-1]):
            node = TreeNode(value)
            parent = stack[-1]
            if parent.val != inorder[i]:
                parent.right = node
            else:
                while stack and stack[-1].val == inorder[i]:
                    parent = stack.pop()
                    i -= 1
                parent.left = node
            stack.append(node)
        return root
