class Solution:
    def findDuplicateSubtrees(self, root: Optional[TreeNode]) -> List[Optional[TreeNode]]:
        counts = defaultdict(int)
        found = []

        # Describe each subtree by a string; equal strings mean equal subtrees.
        def describe(node):
            if not node:
                return "#"
            key = f"{node.val},{describe(node.left)},{describe(node.right)}"
            counts[key] += 1
            if counts[key] == 2:  # report each kind once, at its second copy
                found.append(node)
            return key

        describe(root)
        return found
