class Solution:
    def twoSum(self, numbers: List[int], target: int) -> List[int]:
        lo, hi = 0, len(numbers) - 1
        while lo < hi:
            total = numbers[lo] + numbers[hi]
            if total == target:
                return [lo + 1, hi + 1]
            # Too small: only a larger left value can help. Too large: only a smaller right value.
            if total < target:
                lo += 1
            else:
                hi -= 1
        return []
