class Solution:
    def rightSideView(self, root: Optional[TreeNode]) -> List[int]:
        seen = []
        level = [root] if root else []
        while level:
            seen.append(level[-1].val)  # the level is kept in left-to-right order
            level = [child for node in level for child in (node.left, node.right) if child]
        return seen
