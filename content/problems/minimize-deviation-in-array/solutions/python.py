class Solution:
    def minimumDeviation(self, nums: List[int]) -> int:
        # Start every element at its largest reachable value (odd ones doubled once); from there the only
        # useful move is halving the current maximum, since that is the only way to lower the deviation.
        heap = []
        smallest = inf
        for num in nums:
            value = num * 2 if num % 2 else num
            heap.append(-value)
            smallest = min(smallest, value)
        heapify(heap)
        best = inf
        while True:
            largest = -heap[0]
            best = min(best, largest - smallest)
            if largest % 2:  # an odd maximum cannot shrink any further
                return best
            heapreplace(heap, -(largest // 2))
            smallest = min(smallest, largest // 2)
