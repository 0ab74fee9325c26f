class Solution:
    def numTrees(self, n: int) -> int:
        # count[m]: trees on m values. With the j-th smallest of them at the root, j - 1 values go left
        # and m - j go right, and any left tree combines with any right tree.
        count = [1] + [0] * n
        for m in range(1, n + 1):
            count[m] = sum(count[j - 1] * count[m - j] for j in range(1, m + 1))
        return count[n]
