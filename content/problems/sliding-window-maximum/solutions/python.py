class Solution:
    def maxSlidingWindow(self, nums: List[int], k: int) -> List[int]:
        # Indices whose values decrease from front to back; the front is the current maximum.
        window = deque()
        result = []
        for i, x in enumerate(nums):
            while window and nums[window[-1]] <= x:
                window.pop()  # a smaller, older value can never be a maximum again
            window.append(i)
            if window[0] <= i - k:
                window.popleft()
            if i >= k - 1:
                result.append(nums[window[0]])
        return result
