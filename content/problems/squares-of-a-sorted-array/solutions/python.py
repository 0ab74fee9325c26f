class Solution:
    def sortedSquares(self, nums: List[int]) -> List[int]:
        # The largest square is always at one of the two ends; fill the result from the back.
        result = [0] * len(nums)
        left, right = 0, len(nums) - 1
        for pos in range(len(nums) - 1, -1, -1):
            if abs(nums[left]) > abs(nums[right]):
                result[pos] = nums[left] * nums[left]
                left += 1
            else:
                result[pos] = nums[right] * nums[right]
                right -= 1
        return result
