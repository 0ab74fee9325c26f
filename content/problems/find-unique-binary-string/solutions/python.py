class Solution:
    def findDifferentBinaryString(self, nums: List[str]) -> str:
        # Diagonal argument: the answer differs from nums[i] in character i, so it equals none of them.
        return "".join("1" if nums[i][i] == "0" else "0" for i in range(len(nums)))
