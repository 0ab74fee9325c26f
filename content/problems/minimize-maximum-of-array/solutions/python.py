class Solution:
    def minimizeArrayValue(self, nums: List[int]) -> int:
        # Amounts only move left, so the first i + 1 elements keep at least their own sum.
        # The answer is the largest ceiling of prefix_sum / (i + 1), and that is also reachable.
        best = prefix = 0
        for i, x in enumerate(nums):
            prefix += x
            best = max(best, (prefix + i) // (i + 1))
        return best
