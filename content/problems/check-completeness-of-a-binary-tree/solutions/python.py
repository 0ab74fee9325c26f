class Solution:
    def isCompleteTree(self, root: Optional[TreeNode]) -> bool:
        # Walk level by level, queuing missing children as None: in a complete tree,
        # once a None has been met, no node may follow.
        queue = deque([root])
        gap = False
        while queue:
            node = queue.popleft()
            if node is None:
                gap = True
            elif gap:
                return False
            else:
                queue.append(node.left)
                queue.append(node.right)
        return True
