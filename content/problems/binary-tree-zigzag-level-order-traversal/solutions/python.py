class Solution:
    def zigzagLevelOrder(self, root: Optional[TreeNode]) -> List[List[int]]:
        result = []
        level = [root] if root else []
        forwards = True
        while level:
            values = [node.val for node in level]
            result.append(values if forwards else values[::-1])
            forwards = not forwards
            level = [child for node in level for child in (node.left, node.right) if child]
        return result
