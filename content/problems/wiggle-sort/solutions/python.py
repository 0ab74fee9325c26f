class Solution:
    def wiggleSort(self, nums: List[int]) -> None:
        # One pass: whenever a neighbouring pair breaks the pattern, swap it.
        # The swap keeps the earlier pair valid, so nothing needs rechecking.
        for i in range(1, len(nums)):
            if (i % 2 == 1) == (nums[i - 1] > nums[i]):
                nums[i - 1], nums[i] = nums[i], nums[i - 1]
