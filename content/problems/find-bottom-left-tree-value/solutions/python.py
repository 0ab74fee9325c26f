class Solution:
    def findBottomLeftValue(self, root: TreeNode) -> int:
        # Breadth-first from right to left: the last node dequeued is the leftmost of the deepest level.
        queue = deque([root])
        node = root
        while queue:
            node = queue.popleft()
            if node.right:
                queue.append(node.right)
            if node.left:
                queue.append(node.left)
        return node.val
