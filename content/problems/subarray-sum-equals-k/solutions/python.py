class Solution:
    def subarraySum(self, nums: List[int], k: int) -> int:
        # A subarray ending here sums to k exactly when an earlier prefix sum equals prefix - k.
        seen = Counter({0: 1})
        prefix = 0
        count = 0
        for x in nums:
            prefix += x
            count += seen[prefix - k]
            seen[prefix] += 1
        return count
