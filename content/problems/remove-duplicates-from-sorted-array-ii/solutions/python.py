class Solution:
    def removeDuplicates(self, nums: List[int]) -> int:
        k = 0
        for x in nums:
            # A value may be written unless the two kept before it are already equal to it.
            if k < 2 or nums[k - 2] != x:
                nums[k] = x
                k += 1
        return k
