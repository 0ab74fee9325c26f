class Solution:
    def deleteAndEarn(self, nums: List[int]) -> int:
        # Taking a value means taking all of its copies; neighbouring values then exclude each other,
        # which is the house-robber choice over the values in increasing order.
        points = Counter()
        for x in nums:
            points[x] += x
        skip = take = 0  # best totals over the values so far, without and with the last value
        previous = None
        for value in sorted(points):
            best = max(skip, take)
            if previous is not None and value == previous + 1:
                skip, take = best, skip + points[value]
            else:
                skip, take = best, best + points[value]
            previous = value
        return max(skip, take)
