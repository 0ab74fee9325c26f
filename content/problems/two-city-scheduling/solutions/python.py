class Solution:
    def twoCitySchedCost(self, costs: List[List[int]]) -> int:
        # Send to A the people for whom A saves the most compared with B.
        by_saving = sorted(costs, key=lambda c: c[0] - c[1])
        n = len(costs) // 2
        return sum(a for a, _ in by_saving[:n]) + sum(b for _, b in by_saving[n:])
