class Solution:
    def find132pattern(self, nums: List[int]) -> bool:
        # Scan from the right. `third` is the best "2" so far: the largest value that has a larger
        # value (a "3") to its left among the scanned ones.
        third = float("-inf")
        larger = []  # candidates for the "3", decreasing from bottom to top
        for x in reversed(nums):
            if x < third:
                return True  # x is the "1"
            while larger and larger[-1] < x:
                third = larger.pop()
            larger.append(x)
        return False
