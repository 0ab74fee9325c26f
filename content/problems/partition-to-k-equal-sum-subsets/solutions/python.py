class Solution:
    def canPartitionKSubsets(self, nums: List[int], k: int) -> bool:
        total = sum(nums)
        if total % k:
            return False
        target = total // k
        nums = sorted(nums, reverse=True)
        if nums[0] > target:
            return False
        used = [False] * len(nums)

        def fill(groups_left: int, start: int, current: int) -> bool:
            if groups_left == 1:
                return True  # the unused elements make up exactly the last group
            if current == target:
                return fill(groups_left - 1, 0, 0)
            previous = None
            for i in range(start, len(nums)):
                # Skip used elements, ones that overflow the group, and repeats of a value that just failed.
                if used[i] or current + nums[i] > target or nums[i] == previous:
                    continue
                used[i] = True
                if fill(groups_left, i + 1, current + nums[i]):
                    return True
                used[i] = False
                previous = nums[i]
                if current == 0:
                    return False  # the largest free element fits in no group, so nothing works
            return False

        return fill(k, 0, 0)
