class Solution:
    def lastStoneWeight(self, stones: List[int]) -> int:
        # heapq is a min-heap, so store negated weights to pop the heaviest first.
        pile = [-w for w in stones]
        heapify(pile)
        while len(pile) > 1:
            heaviest = -heappop(pile)
            second = -heappop(pile)
            if heaviest != second:
                heappush(pile, -(heaviest - second))
        return -pile[0] if pile else 0
