class Solution:
    def findDuplicate(self, nums: List[int]) -> int:
        # Read i -> nums[i] as a linked list; the repeated value is where its cycle begins.
        slow = fast = 0
        while True:
            slow = nums[slow]
            fast = nums[nums[fast]]
            if slow == fast:
                break
        start = 0
        while start != slow:
            start = nums[start]
            slow = nums[slow]
        return slow
