class Solution:
    def findDuplicateSubtrees(self, root: Optional[TreeNode]) -> List[Optional[TreeNode]]:
        # Give every distinct subtree shape a number: a subtree is described by its value and the
        # numbers of its two children. Children are numbered before their parent with an explicit
        # postorder stack, so a chain of 5000 nodes needs no recursion.
        shape_of = {None: 0}
        number = {}  # (value, left shape, right shape) -> shape number
        copies = defaultdict(int)
        found = []
        stack = [(root, False)]
        while stack:
            node, children_done = stack.pop()
            if node is None:
                continue
            if not children_done:
                stack.extend([(node, True), (node.right, False), (node.left, False)])
                continue
            key = (node.val, shape_of[node.left], shape_of[node.right])
            shape = number.setdefault(key, len(number) + 1)
            shape_of[node] = shape
            copies[shape] += 1
            if copies[shape] == 2:  # report each kind once, at its second copy
                found.append(node)
        return found
