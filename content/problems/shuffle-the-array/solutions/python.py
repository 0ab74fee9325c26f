class Solution:
    def shuffle(self, nums: List[int], n: int) -> List[int]:
        # In place: values are below 1024, so store each y in the high bits of its slot in the first half.
        for i in range(n):
            nums[i] |= nums[n + i] << 10
        # Unpack from the back, so every slot is read before it is overwritten.
        for i in range(n - 1, -1, -1):
            x, y = nums[i] & 1023, nums[i] >> 10
            nums[2 * i], nums[2 * i + 1] = x, y
        return nums
