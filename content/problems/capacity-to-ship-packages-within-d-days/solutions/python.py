class Solution:
    def shipWithinDays(self, weights: List[int], days: int) -> int:
        def days_needed(limit: int) -> int:
            count, load = 1, 0
            for w in weights:
                if load + w > limit:
                    count += 1
                    load = 0
                load += w
            return count

        # Answer lies between the heaviest parcel and the total weight.
        lo, hi = max(weights), sum(weights)
        while lo < hi:
            mid = (lo + hi) // 2
            if days_needed(mid) <= days:
                hi = mid
            else:
                lo = mid + 1
        return lo
