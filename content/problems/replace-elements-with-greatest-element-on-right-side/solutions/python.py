class Solution:
    def replaceElements(self, arr: List[int]) -> List[int]:
        result = [0] * len(arr)
        best = -1  # largest value seen so far, walking from the right
        for i in range(len(arr) - 1, -1, -1):
            result[i] = best
            best = max(best, arr[i])
        return result
