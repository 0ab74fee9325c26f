class Solution:
    def canReach(self, s: str, minJump: int, maxJump: int) -> bool:
        n = len(s)
        reachable = [False] * n
        reachable[0] = True
        # `window` counts reachable indices in [i - maxJump, i - minJump], the places that can jump to i.
        window = 0
        for i in range(1, n):
            if i - minJump >= 0 and reachable[i - minJump]:
                window += 1
            if i - maxJump - 1 >= 0 and reachable[i - maxJump - 1]:
                window -= 1
            reachable[i] = s[i] == "0" and window > 0
        return reachable[n - 1]
