class SummaryRanges:
    def __init__(self):
        # Disjoint intervals sorted by start, kept as two parallel lists so bisect can search the starts.
        self.starts = []
        self.ends = []

    def addNum(self, value: int) -> None:
        i = bisect_right(self.starts, value)  # intervals before i start at or before value
        if i > 0 and self.ends[i - 1] >= value:
            return  # already covered
        joins_left = i > 0 and self.ends[i - 1] == value - 1
        joins_right = i < len(self.starts) and self.starts[i] == value + 1
        if joins_left and joins_right:  # value closes the gap between two intervals
            self.ends[i - 1] = self.ends[i]
            del self.starts[i], self.ends[i]
        elif joins_left:
            self.ends[i - 1] = value
        elif joins_right:
            self.starts[i] = value
        else:
            self.starts.insert(i, value)
            self.ends.insert(i, value)

    def getIntervals(self) -> List[List[int]]:
        return [[s, e] for s, e in zip(self.starts, self.ends)]
