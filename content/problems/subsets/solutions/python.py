class Solution:
    def subsets(self, nums: List[int]) -> List[List[int]]:
        result = []
        chosen = []

        def explore(i: int) -> None:
            if i == len(nums):
                result.append(chosen[:])
                return
            chosen.append(nums[i])  # take nums[i] ...
            explore(i + 1)
            chosen.pop()  # ... or leave it out
            explore(i + 1)

        explore(0)
        return result
