class Solution:
    def maxScore(self, nums1: List[int], nums2: List[int], k: int) -> int:
        # Try each index as the one with the smallest nums2: go through indices by nums2, largest first,
        # and pair the current one with the k - 1 largest nums1 values seen so far (a min-heap of k values).
        pairs = sorted(zip(nums2, nums1), reverse=True)
        chosen = []
        total = 0
        best = 0
        for floor, value in pairs:
            heappush(chosen, value)
            total += value
            if len(chosen) > k:
                total -= heappop(chosen)
            if len(chosen) == k:
                best = max(best, total * floor)
        return best
