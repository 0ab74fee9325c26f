class Solution:
    def minDeletions(self, s: str) -> int:
        deletions = 0
        used = set()
        for freq in Counter(s).values():
            # Lower this frequency until it is free (0 is always free).
            while freq > 0 and freq in used:
                freq -= 1
                deletions += 1
            used.add(freq)
        return deletions
