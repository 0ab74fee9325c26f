class Solution:
    def jump(self, nums: List[int]) -> int:
        # Breadth-first in layers: [start, end] are the indices reachable with `jumps` jumps.
        jumps = 0
        start = end = 0
        while end < len(nums) - 1:
            farthest = max(i + nums[i] for i in range(start, end + 1))
            start, end = end + 1, farthest
            jumps += 1
        return jumps
