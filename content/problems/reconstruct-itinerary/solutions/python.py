class Solution:
    def findItinerary(self, tickets: List[List[str]]) -> List[str]:
        # Hierholzer's algorithm: follow the smallest unused ticket; an airport is written down once it has none
        # left, which builds the route backwards and lets dead ends fall to the end.
        flights = defaultdict(list)
        for source, dest in sorted(tickets, reverse=True):
            flights[source].append(dest)  # reversed, so pop() gives the smallest destination
        route = []
        stack = ["JFK"]
        while stack:
            airport = stack[-1]
            if flights[airport]:
                stack.append(flights[airport].pop())
            else:
                route.append(stack.pop())
        return route[::-1]
