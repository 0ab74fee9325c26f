class Solution:
    def checkSubarraySum(self, nums: List[int], k: int) -> bool:
        # Two prefix sums with the same remainder enclose a sum divisible by k.
        first_at = {0: -1}  # remainder -> earliest index where the prefix had it
        prefix = 0
        for i, x in enumerate(nums):
            prefix = (prefix + x) % k
            if prefix in first_at:
                if i - first_at[prefix] >= 2:
                    return True
            else:
                first_at[prefix] = i
        return False
