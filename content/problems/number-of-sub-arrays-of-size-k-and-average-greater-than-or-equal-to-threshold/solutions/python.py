class Solution:
    def numOfSubarrays(self, arr: List[int], k: int, threshold: int) -> int:
        need = k * threshold  # compare sums, so no division is needed
        window = sum(arr[:k])
        count = 1 if window >= need else 0
        for i in range(k, len(arr)):
            window += arr[i] - arr[i - k]
            if window >= need:
                count += 1
        return count
