class Solution:
    def longestCommonSubsequence(self, text1: str, text2: str) -> int:
        # previous[j]: the answer for the part of text1 seen so far against text2[:j].
        previous = [0] * (len(text2) + 1)
        for a in text1:
            current = [0]
            for j, b in enumerate(text2):
                current.append(previous[j] + 1 if a == b else max(previous[j + 1], current[j]))
            previous = current
        return previous[-1]
