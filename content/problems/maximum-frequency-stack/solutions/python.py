class FreqStack:
    def __init__(self):
        self.count = Counter()
        # by_level[f] holds, in push order, the values that reached frequency f.
        self.by_level = defaultdict(list)
        self.top_level = 0

    def push(self, val: int) -> None:
        self.count[val] += 1
        level = self.count[val]
        self.by_level[level].append(val)
        self.top_level = max(self.top_level, level)

    def pop(self) -> int:
        val = self.by_level[self.top_level].pop()
        self.count[val] -= 1
        if not self.by_level[self.top_level]:
            self.top_level -= 1
        return val
