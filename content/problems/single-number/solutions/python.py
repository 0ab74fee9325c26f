class Solution:
    def singleNumber(self, nums: List[int]) -> int:
        # x ^ x == 0 and x ^ 0 == x, so the pairs cancel and the single value remains.
        result = 0
        for x in nums:
            result ^= x
        return result
