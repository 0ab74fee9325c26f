class Solution:
    def findSmallestSetOfVertices(self, n: int, edges: List[List[int]]) -> List[int]:
        # A node with an incoming edge is reached from elsewhere; a node without one must be chosen.
        has_incoming = {b for _, b in edges}
        return [node for node in range(n) if node not in has_incoming]
