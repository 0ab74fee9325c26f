class Solution:
    def maxLength(self, arr: List[str]) -> int:
        # Each usable string becomes a bit mask of its letters; grow the set of reachable letter masks.
        reachable = [0]
        for word in arr:
            mask = 0
            for ch in word:
                bit = 1 << (ord(ch) - ord("a"))
                if mask & bit:
                    mask = -1  # the word repeats a letter
                    break
                mask |= bit
            if mask < 0:
                continue
            reachable += [m | mask for m in reachable if not m & mask]
        return max(bin(m).count("1") for m in reachable)
