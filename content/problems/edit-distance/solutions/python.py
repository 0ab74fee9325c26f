class Solution:
    def minDistance(self, word1: str, word2: str) -> int:
        n = len(word2)
        # previous[j]: the distance between the part of word1 seen so far and word2[:j].
        previous = list(range(n + 1))
        for i, a in enumerate(word1, 1):
            current = [i] + [0] * n
            for j, b in enumerate(word2, 1):
                if a == b:
                    current[j] = previous[j - 1]
                else:
                    # replace a with b, delete a, or insert b
                    current[j] = 1 + min(previous[j - 1], previous[j], current[j - 1])
            previous = current
        return previous[n]
