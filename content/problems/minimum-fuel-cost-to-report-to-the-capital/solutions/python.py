class Solution:
    def minimumFuelCost(self, roads: List[List[int]], seats: int) -> int:
        n = len(roads) + 1
        neighbours = [[] for _ in range(n)]
        for a, b in roads:
            neighbours[a].append(b)
            neighbours[b].append(a)
        # Order the towns by a search from the capital, so every town comes after its parent.
        parent = [-1] * n
        order = [0]
        for town in order:
            for nxt in neighbours[town]:
                if nxt != parent[town]:
                    parent[nxt] = town
                    order.append(nxt)
        # Walking that order backwards, each town knows how many delegates leave it towards the capital.
        people = [1] * n
        fuel = 0
        for town in reversed(order[1:]):
            fuel += -(-people[town] // seats)  # cars needed on the road to the parent: ceiling division
            people[parent[town]] += people[town]
        return fuel
