class Solution:
    def deleteNode(self, root: Optional[TreeNode], key: int) -> Optional[TreeNode]:
        # Walk down to the node as a search would, remembering its parent; a loop, since a search tree
        # of 10^4 nodes can be a single chain.
        parent, node = None, root
        while node and node.val != key:
            parent, node = node, (node.left if key < node.val else node.right)
        if not node:
            return root
        if node.left and node.right:
            # Two children: copy in the next larger value, then remove that value's node instead.
            # It is the leftmost node of the right subtree, so it has no left child.
            parent, successor = node, node.right
            while successor.left:
                parent, successor = successor, successor.left
            node.val = successor.val
            node = successor
        # Now node has at most one child, which takes its place.
        child = node.left or node.right
        if not parent:
            return child
        if parent.left is node:
            parent.left = child
        else:
            parent.right = child
        return root
