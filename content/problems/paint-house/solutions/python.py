class Solution:
    def minCost(self, costs: List[List[int]]) -> int:
        # red, green, blue: the cheapest way to paint the houses so far with the last one in that colour.
        red = green = blue = 0
        for r, g, b in costs:
            red, green, blue = r + min(green, blue), g + min(red, blue), b + min(red, green)
        return min(red, green, blue)
