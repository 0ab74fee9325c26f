class Solution:
    def maxArea(self, height: List[int]) -> int:
        left, right = 0, len(height) - 1
        best = 0
        while left < right:
            best = max(best, min(height[left], height[right]) * (right - left))
            # The shorter board limits every narrower pair it is in, so drop it.
            if height[left] < height[right]:
                left += 1
            else:
                right -= 1
        return best
