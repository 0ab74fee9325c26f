class KthLargest:
    def __init__(self, k: int, nums: List[int]):
        self.k = k
        # A min-heap of the k largest values seen so far: its root is the k-th largest.
        self.top = []
        for num in nums:
            self.add(num)

    def add(self, val: int) -> int:
        if len(self.top) < self.k:
            heappush(self.top, val)
        elif val > self.top[0]:
            heapreplace(self.top, val)
        return self.top[0]
