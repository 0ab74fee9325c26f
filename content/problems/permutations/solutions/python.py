class Solution:
    def permute(self, nums: List[int]) -> List[List[int]]:
        result = []
        order = []
        used = [False] * len(nums)

        def place() -> None:
            if len(order) == len(nums):
                result.append(order[:])
                return
            for i, num in enumerate(nums):
                if not used[i]:
                    used[i] = True
                    order.append(num)
                    place()
                    order.pop()
                    used[i] = False

        place()
        return result
