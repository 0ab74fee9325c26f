class Solution:
    def combine(self, n: int, k: int) -> List[List[int]]:
        result = []
        combo = []

        def pick(smallest: int) -> None:
            if len(combo) == k:
                result.append(combo[:])
                return
            # Leave room for the numbers still needed: stop early when too few remain.
            for value in range(smallest, n - (k - len(combo)) + 2):
                combo.append(value)
                pick(value + 1)
                combo.pop()

        pick(1)
        return result
