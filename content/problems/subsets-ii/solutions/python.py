class Solution:
    def subsetsWithDup(self, nums: List[int]) -> List[List[int]]:
        nums = sorted(nums)  # equal values side by side, and every subset comes out sorted
        result = []
        chosen = []

        def extend(start: int) -> None:
            result.append(chosen[:])
            for i in range(start, len(nums)):
                # At one position, try each value once: a second equal value would repeat a subset.
                if i > start and nums[i] == nums[i - 1]:
                    continue
                chosen.append(nums[i])
                extend(i + 1)
                chosen.pop()

        extend(0)
        return result
