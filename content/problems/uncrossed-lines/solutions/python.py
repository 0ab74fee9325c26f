class Solution:
    def maxUncrossedLines(self, nums1: List[int], nums2: List[int]) -> int:
        # Non-crossing strings between equal values are a common subsequence of the two rows.
        # previous[j]: the answer for the rows seen so far of nums1 against nums2[:j].
        previous = [0] * (len(nums2) + 1)
        for a in nums1:
            current = [0] * (len(nums2) + 1)
            for j, b in enumerate(nums2, 1):
                current[j] = previous[j - 1] + 1 if a == b else max(previous[j], current[j - 1])
            previous = current
        return previous[-1]
