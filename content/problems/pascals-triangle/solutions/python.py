class Solution:
    def generate(self, numRows: int) -> List[List[int]]:
        rows = [[1]]
        for _ in range(numRows - 1):
            prev = rows[-1]
            middle = [prev[j] + prev[j + 1] for j in range(len(prev) - 1)]
            rows.append([1] + middle + [1])
        return rows
