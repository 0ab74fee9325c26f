class Solution:
    def rob(self, nums: List[int]) -> int:
        # best_before: best total up to the previous house; best_two_before: up to the one before it.
        best_two_before, best_before = 0, 0
        for cash in nums:
            # Either skip this house, or take it on top of the best that ends two houses back.
            best_two_before, best_before = best_before, max(best_before, best_two_before + cash)
        return best_before
