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
        tokens = iter(data.split(","))

        def read():
            token = next(tokens)
            if token == "#":
                return None
            node = TreeNode(int(token))
            node.left = read()
            node.right = read()
            return node

        return read()
