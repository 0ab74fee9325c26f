class Solution:
    def makesquare(self, matchsticks: List[int]) -> bool:
        total = sum(matchsticks)
        if len(matchsticks) < 4 or total % 4:
            return False
        side = total // 4
        sticks = sorted(matchsticks, reverse=True)  # long sticks first: dead ends show up early
        if sticks[0] > side:
            return False
        sides = [0] * 4

        def place(i: int) -> bool:
            if i == len(sticks):
                return True  # every side is full, since the total is exactly 4 * side
            tried = set()
            for s in range(4):
                # Sides of equal length are interchangeable; trying one of them is enough.
                if sides[s] + sticks[i] <= side and sides[s] not in tried:
                    tried.add(sides[s])
                    sides[s] += sticks[i]
                    if place(i + 1):
                        return True
                    sides[s] -= sticks[i]
            return False

        return place(0)
