class UndergroundSystem:
    def __init__(self):
        self.open_trips = {}             # id -> (start station, check-in time)
        self.routes = defaultdict(lambda: [0, 0])  # (start, end) -> [total time, trip count]

    def checkIn(self, id: int, stationName: str, t: int) -> None:
        self.open_trips[id] = (stationName, t)

    def checkOut(self, id: int, stationName: str, t: int) -> None:
        start, t0 = self.open_trips.pop(id)
        route = self.routes[(start, stationName)]
        route[0] += t - t0
        route[1] += 1

    def getAverageTime(self, startStation: str, endStation: str) -> float:
        total, count = self.routes[(startStation, endStation)]
        return total / count
