class Solution:
    def snakesAndLadders(self, board: List[List[int]]) -> int:
        n = len(board)
        # Flatten the zigzag board into jump[square], squares numbered from 1.
        jump = [0]
        for i, row in enumerate(reversed(board)):
            jump.extend(row if i % 2 == 0 else reversed(row))
        last = n * n
        moves = {1: 0}
        queue = deque([1])
        while queue:
            square = queue.popleft()
            if square == last:
                return moves[square]
            for nxt in range(square + 1, min(square + 6, last) + 1):
                if jump[nxt] != -1:
                    nxt = jump[nxt]
                if nxt not in moves:
                    moves[nxt] = moves[square] + 1
                    queue.append(nxt)
        return -1
