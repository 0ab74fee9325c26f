class Solution:
    def combinationSum2(self, candidates: List[int], target: int) -> List[List[int]]:
        candidates = sorted(candidates)
        result = []
        combo = []

        def extend(start: int, remaining: int) -> None:
            if remaining == 0:
                result.append(combo[:])
                return
            for i in range(start, len(candidates)):
                if i > start and candidates[i] == candidates[i - 1]:
                    continue  # the same value in the same position would repeat a combination
                if candidates[i] > remaining:
                    break
                combo.append(candidates[i])
                extend(i + 1, remaining - candidates[i])  # i + 1: each element is used once
                combo.pop()

        extend(0, target)
        return result
