class Solution:
    def isSubtree(self, root: Optional[TreeNode], subRoot: Optional[TreeNode]) -> bool:
        def same(a, b):
            # Compare pair by pair with a stack; both trees may be chains a thousand nodes deep.
            pairs = [(a, b)]
            while pairs:
                x, y = pairs.pop()
                if not x or not y:
                    if x is not y:
                        return False
                    continue
                if x.val != y.val:
                    return False
                pairs.append((x.left, y.left))
                pairs.append((x.right, y.right))
            return True

        # Try every node of root as the top of the copy.
        stack = [root] if root else []
        while stack:
            node = stack.pop()
            if same(node, subRoot):
                return True
            stack.extend(child for child in (node.left, node.right) if child)
        return False
