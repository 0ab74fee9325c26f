class Solution:
    def rob(self, nums: List[int]) -> int:
        if len(nums) == 1:
            return nums[0]
        # The first and the last house are never both taken, so one of them can be dropped.
        return max(self.rob_line(nums[1:]), self.rob_line(nums[:-1]))

    def rob_line(self, houses: List[int]) -> int:
        best_two_before, best_before = 0, 0
        for cash in houses:
            best_two_before, best_before = best_before, max(best_before, best_two_before + cash)
        return best_before
