class Solution:
    def zeroFilledSubarray(self, nums: List[int]) -> int:
        total = run = 0
        for x in nums:
            # Each zero ends as many all-zero subarrays as the current run is long.
            run = run + 1 if x == 0 else 0
            total += run
        return total
