class Solution:
    def sortColors(self, nums: List[int]) -> None:
        # Three regions: [0, low) holds 0s, [low, mid) 1s, (high, end] 2s; [mid, high] is unsorted.
        low, mid, high = 0, 0, len(nums) - 1
        while mid <= high:
            if nums[mid] == 0:
                nums[low], nums[mid] = nums[mid], nums[low]
                low += 1
                mid += 1
            elif nums[mid] == 1:
                mid += 1
            else:
                nums[mid], nums[high] = nums[high], nums[mid]
                high -= 1
