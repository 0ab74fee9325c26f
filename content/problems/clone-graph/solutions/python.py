class Solution:
    def cloneGraph(self, node: Optional["Node"]) -> Optional["Node"]:
        if node is None:
            return None
        copies = {node: Node(node.val)}  # original node -> its copy
        stack = [node]
        while stack:
            original = stack.pop()
            for neighbour in original.neighbors:
                if neighbour not in copies:
                    copies[neighbour] = Node(neighbour.val)
                    stack.append(neighbour)
                copies[original].neighbors.append(copies[neighbour])
        return copies[node]
