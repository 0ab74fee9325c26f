class Solution:
    def findRepeatedDnaSequences(self, s: str) -> List[str]:
        seen, repeated = set(), set()
        for i in range(len(s) - 9):
            piece = s[i:i + 10]
            if piece in seen:
                repeated.add(piece)
            seen.add(piece)
        return list(repeated)
