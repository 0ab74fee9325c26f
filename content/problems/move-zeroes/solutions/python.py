class Solution:
    def moveZeroes(self, nums: List[int]) -> None:
        # `slot` is where the next non-zero value belongs; swapping keeps the zeros behind it.
        slot = 0
        for i, value in enumerate(nums):
            if value != 0:
                nums[slot], nums[i] = value, nums[slot]
                slot += 1
