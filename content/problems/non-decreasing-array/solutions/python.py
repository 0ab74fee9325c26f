class Solution:
    def checkPossibility(self, nums: List[int]) -> bool:
        nums = nums[:]
        changed = False
        for i in range(1, len(nums)):
            if nums[i - 1] <= nums[i]:
                continue
            if changed:
                return False
            changed = True
            # Prefer lowering the earlier element; if that would break the order
            # with the one before it, raise the current element instead.
            if i >= 2 and nums[i - 2] > nums[i]:
                nums[i] = nums[i - 1]
            else:
                nums[i - 1] = nums[i]
        return True
