class Solution:
    def combinationSum(self, candidates: List[int], target: int) -> List[List[int]]:
        candidates = sorted(candidates)
        result = []
        combo = []

        def extend(start: int, remaining: int) -> None:
            if remaining == 0:
                result.append(combo[:])
                return
            # Only candidates from `start` on, so each combination is built in one order only.
            for i in range(start, len(candidates)):
                if candidates[i] > remaining:
                    break  # sorted: every later candidate is too large as well
                combo.append(candidates[i])
                extend(i, remaining - candidates[i])  # i again: the same candidate may repeat
                combo.pop()

        extend(0, target)
        return result
