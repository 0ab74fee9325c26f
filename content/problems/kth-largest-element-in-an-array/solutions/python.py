class Solution:
    def findKthLargest(self, nums: List[int], k: int) -> int:
        # A min-heap of size k keeps the k largest values; its root is the k-th largest.
        top = nums[:k]
        heapify(top)
        for num in nums[k:]:
            if num > top[0]:
                heapreplace(top, num)
        return top[0]
