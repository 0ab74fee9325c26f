class Solution:
    def mincostTickets(self, days: List[int], costs: List[int]) -> int:
        travel = set(days)
        last = days[-1]
        # spent[d]: the cheapest way to cover every travel day up to day d.
        spent = [0] * (last + 1)
        for d in range(1, last + 1):
            if d not in travel:
                spent[d] = spent[d - 1]
                continue
            spent[d] = min(
                spent[d - 1] + costs[0],
                spent[max(0, d - 7)] + costs[1],
                spent[max(0, d - 30)] + costs[2],
            )
        return spent[last]
