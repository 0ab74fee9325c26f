class LFUCache:
    def __init__(self, capacity: int):
        self.capacity = capacity
        self.entries = {}  # key -> [value, use count]
        # use count -> keys with that count, least recently used first
        self.by_count = defaultdict(OrderedDict)
        self.min_count = 0

    def _touch(self, key: int) -> None:
        entry = self.entries[key]
        count = entry[1]
        del self.by_count[count][key]
        if not self.by_count[count]:
            del self.by_count[count]
            if self.min_count == count:
                self.min_count = count + 1
        entry[1] = count + 1
        self.by_count[count + 1][key] = None

    def get(self, key: int) -> int:
        if key not in self.entries:
            return -1
        self._touch(key)
        return self.entries[key][0]

    def put(self, key: int, value: int) -> None:
        if key in self.entries:
            self.entries[key][0] = value
            self._touch(key)
            return
        if len(self.entries) == self.capacity:
            # Evict the oldest key among those used the fewest times.
            victim, _ = self.by_count[self.min_count].popitem(last=False)
            if not self.by_count[self.min_count]:
                del self.by_count[self.min_count]
            del self.entries[victim]
        self.entries[key] = [value, 1]
        self.by_count[1][key] = None
        self.min_count = 1  # a new key has the lowest possible count
