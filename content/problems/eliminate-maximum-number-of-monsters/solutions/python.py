class Solution:
    def eliminateMaximum(self, dist: List[int], speed: List[int]) -> int:
        # The first minute at which each monster stands in the city (or at the gate).
        arrivals = sorted((d + s - 1) // s for d, s in zip(dist, speed))
        for minute, arrival in enumerate(arrivals):
            if arrival <= minute:
                return minute
        return len(arrivals)
