class Solution:
    def openLock(self, deadends: List[str], target: str) -> int:
        blocked = set(deadends)
        if "0000" in blocked:
            return -1
        seen = {"0000"}
        queue = deque([("0000", 0)])
        while queue:
            combo, turns = queue.popleft()
            if combo == target:
                return turns
            for i in range(4):
                digit = int(combo[i])
                for step in (1, -1):
                    nxt = combo[:i] + str((digit + step) % 10) + combo[i + 1:]
                    if nxt not in seen and nxt not in blocked:
                        seen.add(nxt)
                        queue.append((nxt, turns + 1))
        return -1
