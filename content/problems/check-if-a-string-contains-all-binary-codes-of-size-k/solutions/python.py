class Solution:
    def hasAllCodes(self, s: str, k: int) -> bool:
        need = 1 << k
        # Fewer windows than codes can never cover them all.
        if len(s) - k + 1 < need:
            return False
        return len({s[i:i + k] for i in range(len(s) - k + 1)}) == need
