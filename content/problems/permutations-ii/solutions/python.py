class Solution:
    def permuteUnique(self, nums: List[int]) -> List[List[int]]:
        # Place values rather than elements: at each position try each distinct value that has copies left.
        remaining = Counter(nums)
        result = []
        order = []

        def place() -> None:
            if len(order) == len(nums):
                result.append(order[:])
                return
            for value in remaining:
                if remaining[value] > 0:
                    remaining[value] -= 1
                    order.append(value)
                    place()
                    order.pop()
                    remaining[value] += 1

        place()
        return result
