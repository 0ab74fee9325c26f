class Solution:
    def addToArrayForm(self, num: List[int], k: int) -> List[int]:
        # Fold k into the digits from the right, letting k itself carry the overflow.
        digits = []
        i = len(num) - 1
        while i >= 0 or k > 0:
            if i >= 0:
                k += num[i]
                i -= 1
            digits.append(k % 10)
            k //= 10
        return digits[::-1]
