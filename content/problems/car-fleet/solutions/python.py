class Solution:
    def carFleet(self, target: int, position: List[int], speed: List[int]) -> int:
        cars = sorted(zip(position, speed), reverse=True)  # closest to the town first
        fleets = 0
        slowest_ahead = 0.0  # arrival time of the fleet just ahead
        for pos, spd in cars:
            arrival = (target - pos) / spd
            # A car that would arrive later than the fleet ahead can never catch it.
            if arrival > slowest_ahead:
                fleets += 1
                slowest_ahead = arrival
        return fleets
