class Solution:
    def partitionLabels(self, S: str) -> List[int]:
        last = {c: i for i, c in enumerate(S)}
        sizes = []
        start = end = 0
        for i, c in enumerate(S):
            # The current part has to reach at least the last occurrence of every letter in it.
            end = max(end, last[c])
            if i == end:
                sizes.append(end - start + 1)
                start = i + 1
        return sizes
