class Solution:
    def lastStoneWeightII(self, stones: List[int]) -> int:
        # Every crushing order splits the blocks into two sides whose difference is what remains,
        # and every split can be reached. So find the side sum closest to half of the total.
        total = sum(stones)
        sums = {0}
        for w in stones:
            sums |= {s + w for s in sums}
        return min(abs(total - 2 * s) for s in sums)
