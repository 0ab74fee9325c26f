class Solution:
    def hasPathSum(self, root: Optional[TreeNode], targetSum: int) -> bool:
        # Level by level, each node carrying what is still to be covered below it; no recursion,
        # so a chain of 5000 nodes is fine.
        queue = deque([(root, targetSum)] if root else [])
        while queue:
            node, remaining = queue.popleft()
            remaining -= node.val
            if not node.left and not node.right and remaining == 0:
                return True
            for child in (node.left, node.right):
                if child:
                    queue.append((child, remaining))
        return False
