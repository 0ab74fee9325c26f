class NumArray:
    def __init__(self, nums: List[int]):
        # prefix[i] is the sum of the first i elements.
        self.prefix = [0]
        for x in nums:
            self.prefix.append(self.prefix[-1] + x)

    def sumRange(self, left: int, right: int) -> int:
        return self.prefix[right + 1] - self.prefix[left]
