class Solution:
    def combinationSum4(self, nums: List[int], target: int) -> int:
        # ways[t]: ordered sequences that sum to t. Looping over totals outside and numbers inside
        # counts every order, because any number may be the last one of a sequence.
        ways = [1] + [0] * target
        for total in range(1, target + 1):
            ways[total] = sum(ways[total - x] for x in nums if x <= total)
        return ways[target]
