class _Entry:
    def __init__(self, key: int = 0, value: int = 0):
        self.key = key
        self.value = value
        self.prev = None
        self.next = None


class LRUCache:
    def __init__(self, capacity: int):
        self.capacity = capacity
        self.entries = {}  # key -> its entry in the recency list
        # Two sentinels bracket the list: most recently used after head, least recently used before tail.
        self.head, self.tail = _Entry(), _Entry()
        self.head.next, self.tail.prev = self.tail, self.head

    def _unlink(self, entry: _Entry) -> None:
        entry.prev.next, entry.next.prev = entry.next, entry.prev

    def _push_front(self, entry: _Entry) -> None:
        entry.prev, entry.next = self.head, self.head.next
        self.head.next.prev = entry
        self.head.next = entry

    def get(self, key: int) -> int:
        entry = self.entries.get(key)
        if entry is None:
            return -1
        self._unlink(entry)
        self._push_front(entry)
        return entry.value

    def put(self, key: int, value: int) -> None:
        entry = self.entries.get(key)
        if entry is not None:
            entry.value = value
            self._unlink(entry)
        else:
            entry = _Entry(key, value)
            self.entries[key] = entry
            if len(self.entries) > self.capacity:
                oldest = self.tail.prev
                self._unlink(oldest)
                del self.entries[oldest.key]
        self._push_front(entry)
