class Solution:
    def maxProduct(self, nums: List[int]) -> int:
        # Largest and smallest product of a subarray ending at the current element: a very negative
        # product can become the largest after one more negative factor.
        high = low = best = nums[0]
        for x in nums[1:]:
            candidates = (x, x * high, x * low)
            high, low = max(candidates), min(candidates)
            best = max(best, high)
        return best
