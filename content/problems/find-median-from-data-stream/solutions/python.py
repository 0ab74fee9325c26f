class MedianFinder:
    def __init__(self):
        # `low` is a max-heap (negated) of the smaller half, `high` a min-heap of the larger half.
        # `low` holds the same number of values as `high`, or one more.
        self.low = []
        self.high = []

    def addNum(self, num: int) -> None:
        # Pass the value through `low` so that every value in `low` stays at most every value in `high`.
        heappush(self.high, -heappushpop(self.low, -num))
        if len(self.high) > len(self.low):
            heappush(self.low, -heappop(self.high))

    def findMedian(self) -> float:
        if len(self.low) > len(self.high):
            return float(-self.low[0])
        return (-self.low[0] + self.high[0]) / 2
