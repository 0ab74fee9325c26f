class Solution:
    def encode(self, strs: List[str]) -> str:
        # Each string is written as its length, a '#', then its characters.
        return "".join(f"{len(s)}#{s}" for s in strs)

    def decode(self, s: str) -> List[str]:
        out = []
        i = 0
        while i < len(s):
            hash_at = s.index("#", i)
            length = int(s[i:hash_at])
            start = hash_at + 1
            out.append(s[start:start + length])
            i = start + length
        return out
