class MyHashSet:
    BUCKETS = 1009  # a prime spreads the keys evenly

    def __init__(self):
        self.buckets = [[] for _ in range(self.BUCKETS)]

    def _bucket(self, key: int) -> list:
        return self.buckets[key % self.BUCKETS]

    def add(self, key: int) -> None:
        bucket = self._bucket(key)
        if key not in bucket:
            bucket.append(key)

    def remove(self, key: int) -> None:
        bucket = self._bucket(key)
        if key in bucket:
            bucket.remove(key)

    def contains(self, key: int) -> bool:
        return key in self._bucket(key)
