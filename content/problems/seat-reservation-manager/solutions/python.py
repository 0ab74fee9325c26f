class SeatManager:
    def __init__(self, n: int):
        # Seats above `untouched` have never been handed out; returned seats wait in a min-heap.
        self.untouched = 1
        self.returned = []

    def reserve(self) -> int:
        if self.returned:
            return heappop(self.returned)
        seat = self.untouched
        self.untouched += 1
        return seat

    def unreserve(self, seatNumber: int) -> None:
        heappush(self.returned, seatNumber)
