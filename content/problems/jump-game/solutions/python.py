class Solution:
    def canJump(self, nums: List[int]) -> bool:
        # Walk backwards: `goal` is the leftmost index known to reach the end.
        goal = len(nums) - 1
        for i in range(len(nums) - 2, -1, -1):
            if i + nums[i] >= goal:
                goal = i
        return goal == 0
