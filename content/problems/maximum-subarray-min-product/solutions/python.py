class Solution:
    def maxSumMinProduct(self, nums: List[int]) -> int:
        # For each element as the minimum, stretch its subarray as far as the neighbours stay at least
        # as large; a monotonic stack finds those bounds and prefix sums give the subarray's sum.
        n = len(nums)
        prefix = [0]
        for x in nums:
            prefix.append(prefix[-1] + x)
        best = 0
        stack = []  # indices with increasing values
        for i in range(n + 1):
            current = nums[i] if i < n else 0  # the final 0 empties the stack
            while stack and nums[stack[-1]] >= current:
                low = stack.pop()
                left = stack[-1] + 1 if stack else 0
                best = max(best, nums[low] * (prefix[i] - prefix[left]))
            stack.append(i)
        return best % (10**9 + 7)
