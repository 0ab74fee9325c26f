class Solution:
    def carPooling(self, trips: List[List[int]], capacity: int) -> bool:
        # Record how the load changes at each kilometre, then add the changes up along the road.
        change = [0] * 1001
        for passengers, start, end in trips:
            change[start] += passengers
            change[end] -= passengers
        load = 0
        for delta in change:
            load += delta
            if load > capacity:
                return False
        return True
