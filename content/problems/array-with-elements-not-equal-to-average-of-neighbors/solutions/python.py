class Solution:
    def rearrangeArray(self, nums: List[int]) -> List[int]:
        ordered = sorted(nums)
        result = []
        lo, hi = 0, len(ordered) - 1
        # Alternate smallest and largest remaining: every middle value is then a peak or a valley,
        # larger or smaller than both neighbours, so it cannot be their average.
        while lo <= hi:
            result.append(ordered[lo])
            lo += 1
            if lo <= hi:
                result.append(ordered[hi])
                hi -= 1
        return result
