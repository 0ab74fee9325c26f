class Solution:
    def minimumDifference(self, nums: List[int], k: int) -> int:
        scores = sorted(nums)
        # The best team is always k neighbours in sorted order.
        return min(scores[i + k - 1] - scores[i] for i in range(len(scores) - k + 1))
