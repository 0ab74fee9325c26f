class Solution:
    def validPartition(self, nums: List[int]) -> bool:
        n = len(nums)
        # ok[i]: the first i elements can be cut into valid subarrays.
        ok = [True] + [False] * n
        for i in range(2, n + 1):
            a, b = nums[i - 2], nums[i - 1]
            if a == b and ok[i - 2]:
                ok[i] = True
            elif i >= 3 and ok[i - 3]:
                c = nums[i - 3]
                ok[i] = (c == a == b) or (c + 1 == a and a + 1 == b)
        return ok[n]
