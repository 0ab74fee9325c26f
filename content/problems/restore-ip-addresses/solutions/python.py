class Solution:
    def restoreIpAddresses(self, s: str) -> List[str]:
        result = []
        parts = []

        def valid(piece: str) -> bool:
            return (piece == "0" or piece[0] != "0") and int(piece) <= 255

        def place(start: int) -> None:
            if len(parts) == 4:
                if start == len(s):
                    result.append(".".join(parts))
                return
            # Too many or too few digits left for the numbers still to place: prune.
            left = len(s) - start
            if left < 4 - len(parts) or left > 3 * (4 - len(parts)):
                return
            for end in range(start + 1, min(start + 3, len(s)) + 1):
                if valid(s[start:end]):
                    parts.append(s[start:end])
                    place(end)
                    parts.pop()

        place(0)
        return result
