class Solution:
    def findCheapestPrice(self, n: int, flights: List[List[int]], src: int, dst: int, k: int) -> int:
        # Bellman-Ford limited to k + 1 rounds: after round i, cost[c] is the cheapest trip with at most i flights.
        cost = [float("inf")] * n
        cost[src] = 0
        for _ in range(k + 1):
            # Read from last round's prices only, so one round never chains two flights.
            previous = cost[:]
            for start, end, price in flights:
                if previous[start] + price < cost[end]:
                    cost[end] = previous[start] + price
        return -1 if cost[dst] == float("inf") else cost[dst]
