class Solution:
    def findLongestChain(self, pairs: List[List[int]]) -> int:
        # Always take the pair that ends first: it leaves the most room for the rest.
        length = 0
        end = float("-inf")
        for left, right in sorted(pairs, key=lambda p: p[1]):
            if left > end:
                length += 1
                end = right
        return length
