class Solution:
    def canPlaceFlowers(self, flowerbed: List[int], n: int) -> bool:
        # Pad both ends with an empty plot so the edges need no special case.
        bed = [0] + flowerbed + [0]
        for i in range(1, len(bed) - 1):
            if bed[i - 1] == bed[i] == bed[i + 1] == 0:
                bed[i] = 1
                n -= 1
        return n <= 0
