class Solution:
    def stoneGameIII(self, stoneValue: List[int]) -> str:
        n = len(stoneValue)
        # lead[i]: how far the player to move ahead of the other can finish, playing on stones i..n-1.
        lead = [0] * (n + 3)
        for i in range(n - 1, -1, -1):
            taken = 0
            lead[i] = -inf
            for count in range(1, 4):
                if i + count > n:
                    break
                taken += stoneValue[i + count - 1]
                lead[i] = max(lead[i], taken - lead[i + count])
        if lead[0] > 0:
            return "Alice"
        return "Bob" if lead[0] < 0 else "Tie"
