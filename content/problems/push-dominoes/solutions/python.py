class Solution:
    def pushDominoes(self, dominoes: str) -> str:
        # Pad with a virtual L on the left and R on the right, then settle each
        # stretch of '.' by the pushes standing at its two ends.
        s = "L" + dominoes + "R"
        out = []
        left = 0
        for right in range(1, len(s)):
            if s[right] == ".":
                continue
            gap = right - left - 1
            if left > 0:
                out.append(s[left])
            a, b = s[left], s[right]
            if a == b:
                out.append(a * gap)
            elif a == "L" and b == "R":
                out.append("." * gap)
            else:  # R ... L: fall towards the middle
                out.append("R" * (gap // 2) + "." * (gap % 2) + "L" * (gap // 2))
            left = right
        return "".join(out)
