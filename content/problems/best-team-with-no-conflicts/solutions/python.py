class Solution:
    def bestTeamScore(self, scores: List[int], ages: List[int]) -> int:
        # Sorted by age (then score), a team is conflict-free exactly when its scores never decrease,
        # so this is the heaviest non-decreasing subsequence of the scores.
        players = sorted(zip(ages, scores))
        best = [0] * len(players)  # best[i]: the best team whose last player is players[i]
        for i, (_, score) in enumerate(players):
            best[i] = score + max((best[j] for j in range(i) if players[j][1] <= score), default=0)
        return max(best)
