class Solution:
    def predictPartyVictory(self, senate: str) -> str:
        # Each queue holds the turn numbers of a party's active members. The earlier turn
        # silences the other member and comes back one full round later.
        n = len(senate)
        radiant = deque(i for i, c in enumerate(senate) if c == "R")
        dire = deque(i for i, c in enumerate(senate) if c == "D")
        while radiant and dire:
            r, d = radiant.popleft(), dire.popleft()
            if r < d:
                radiant.append(r + n)
            else:
                dire.append(d + n)
        return "Radiant" if radiant else "Dire"
