class Solution:
    def findTargetSumWays(self, nums: List[int], target: int) -> int:
        # counts[v]: sign choices for the elements so far whose expression equals v.
        counts = Counter({0: 1})
        for x in nums:
            following = Counter()
            for value, ways in counts.items():
                following[value + x] += ways
                following[value - x] += ways
            counts = following
        return counts[target]
