class Solution:
    def isNStraightHand(self, hand: List[int], groupSize: int) -> bool:
        if len(hand) % groupSize != 0:
            return False
        count = Counter(hand)
        # The smallest card left must start a group, so build groups from the smallest value up.
        for card in sorted(count):
            need = count[card]
            if need == 0:
                continue
            for value in range(card, card + groupSize):
                if count[value] < need:
                    return False
                count[value] -= need
        return True
