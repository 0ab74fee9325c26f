class Solution:
    def rotate(self, nums: List[int], k: int) -> None:
        n = len(nums)
        k %= n

        def flip(i: int, j: int) -> None:
            while i < j:
                nums[i], nums[j] = nums[j], nums[i]
                i += 1
                j -= 1

        # Reversing the whole array and then each part puts every element k places to the right.
        flip(0, n - 1)
        flip(0, k - 1)
        flip(k, n - 1)
