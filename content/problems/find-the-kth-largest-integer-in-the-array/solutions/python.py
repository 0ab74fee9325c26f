class Solution:
    def kthLargestNumber(self, nums: List[str], k: int) -> str:
        # Without leading zeros, a longer string is a larger integer; equal lengths compare as text.
        # A min-heap of the k largest keys leaves the k-th largest at its root.
        top = []
        for s in nums:
            key = (len(s), s)
            if len(top) < k:
                heappush(top, key)
            elif key > top[0]:
                heapreplace(top, key)
        return top[0][1]
