class Solution:
    def interchangeableRectangles(self, rectangles: List[List[int]]) -> int:
        # Reduce each ratio by the gcd so equal shapes get the same exact key.
        shapes = Counter()
        pairs = 0
        for w, h in rectangles:
            g = gcd(w, h)
            key = (w // g, h // g)
            pairs += shapes[key]  # pair with every earlier rectangle of this shape
            shapes[key] += 1
        return pairs
