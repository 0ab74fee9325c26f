class TimeMap:
    def __init__(self):
        # key -> timestamps and values in recording order; timestamps only grow, so both stay sorted.
        self.times = defaultdict(list)
        self.values = defaultdict(list)

    def set(self, key: str, value: str, timestamp: int) -> None:
        self.times[key].append(timestamp)
        self.values[key].append(value)

    def get(self, key: str, timestamp: int) -> str:
        # Number of entries recorded at or before timestamp; the last of them is the answer.
        count = bisect_right(self.times.get(key, []), timestamp)
        return self.values[key][count - 1] if count > 0 else ""
