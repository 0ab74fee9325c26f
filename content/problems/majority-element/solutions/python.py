class Solution:
    def majorityElement(self, nums: List[int]) -> int:
        # Boyer-Moore voting: each other value cancels one vote of the candidate,
        # and the majority survives because it outnumbers all others together.
        candidate, votes = nums[0], 0
        for x in nums:
            if votes == 0:
                candidate = x
            votes += 1 if x == candidate else -1
        return candidate
