class Solution:
    def successfulPairs(self, spells: List[int], potions: List[int], success: int) -> List[int]:
        potions = sorted(potions)
        m = len(potions)
        result = []
        for spell in spells:
            # Smallest potion that works is ceil(success / spell).
            need = (success + spell - 1) // spell
            result.append(m - bisect_left(potions, need))
        return result
