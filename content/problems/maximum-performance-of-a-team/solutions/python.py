class Solution:
    def maxPerformance(self, n: int, speed: List[int], efficiency: List[int], k: int) -> int:
        # Go through engineers by efficiency, highest first: the current one sets the team's minimum,
        # and the best partners are the k - 1 fastest among those seen so far (kept in a min-heap).
        engineers = sorted(zip(efficiency, speed), reverse=True)
        team = []
        speed_sum = 0
        best = 0
        for eff, spd in engineers:
            heappush(team, spd)
            speed_sum += spd
            if len(team) > k:
                speed_sum -= heappop(team)
            best = max(best, speed_sum * eff)
        return best % (10**9 + 7)
