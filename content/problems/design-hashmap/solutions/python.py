class MyHashMap:
    SIZE = 2003

    def __init__(self):
        # Each bucket is a list of [key, value] pairs whose keys share a hash.
        self.buckets = [[] for _ in range(self.SIZE)]

    def put(self, key: int, value: int) -> None:
        bucket = self.buckets[key % self.SIZE]
        for pair in bucket:
            if pair[0] == key:
                pair[1] = value
                return
        bucket.append([key, value])

    def get(self, key: int) -> int:
        for k, v in self.buckets[key % self.SIZE]:
            if k == key:
                return v
        return -1

    def remove(self, key: int) -> None:
        bucket = self.buckets[key % self.SIZE]
        for i, (k, _) in enumerate(bucket):
            if k == key:
                bucket.pop(i)
                return
