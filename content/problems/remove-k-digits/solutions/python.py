class Solution:
    def removeKdigits(self, num: str, k: int) -> str:
        kept = []
        for digit in num:
            # A larger digit followed by a smaller one is the best digit to drop.
            while k and kept and kept[-1] > digit:
                kept.pop()
                k -= 1
            kept.append(digit)
        if k:
            kept = kept[:-k]  # the rest is non-decreasing, so drop from the end
        return "".join(kept).lstrip("0") or "0"
