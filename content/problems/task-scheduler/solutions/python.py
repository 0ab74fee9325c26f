class Solution:
    def leastInterval(self, tasks: List[str], n: int) -> int:
        counts = Counter(tasks).values()
        most = max(counts)
        tied = sum(1 for c in counts if c == most)
        # The most frequent types form most - 1 frames of length n + 1, plus a last frame of the tied types.
        # If there are enough other tasks to fill every gap, no unit is idle and the answer is len(tasks).
        return max(len(tasks), (most - 1) * (n + 1) + tied)
