class Solution:
    def maxAlternatingSum(self, nums: List[int]) -> int:
        # even: the best sum of a subsequence of even length so far (the next element would be added);
        # odd: the best of odd length (the next element would be subtracted).
        even, odd = 0, -inf
        for x in nums:
            even, odd = max(even, odd - x), max(odd, even + x)
        return odd
