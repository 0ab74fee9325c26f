class Solution:
    def removeElement(self, nums: List[int], val: int) -> int:
        k = 0  # next free slot for a kept element
        for x in nums:
            if x != val:
                nums[k] = x
                k += 1
        return k
