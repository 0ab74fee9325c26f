class Codec:
    # Preorder, with "#" for every missing child, separated by commas: "8,3,#,5,#,#,11,9,#,#,#".

    def serialize(self, root: Optional[TreeNode]) -> str:
        parts = []
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                parts.append("#")
            else:
                parts.append(str(node.val))
                stack.append(node.right)
                stack.append(node.left)
        return ",".join(parts)

    def deserialize(self, data: str) -> Optional[TreeNode]:
        # Read the tokens in the order they were written. The stack holds the places still waiting
        # for a subtree, the next one on top; a loop rather than recursion, as the tree may be a chain
        # of 10^4 nodes.
        holder = TreeNode()  # the root is read into holder.left
        places = [(holder, "left")]
        for token in data.split(","):
            parent, side = places.pop()
            if token == "#":
                continue
            node = TreeNode(int(token))
            setattr(parent, side, node)
            places.append((node, "right"))
            places.append((node, "left"))
        return holder.left
