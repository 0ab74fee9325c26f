class Solution:
    def solve(self, board: List[List[str]]) -> None:
        rows, cols = len(board), len(board[0])
        # Everything reachable from an "O" on the edge survives; mark it "S" first.
        queue = deque((r, c) for r in range(rows) for c in range(cols)
                      if (r in (0, rows - 1) or c in (0, cols - 1)) and board[r][c] == "O")
        for r, c in queue:
            board[r][c] = "S"
        while queue:
            r, c = queue.popleft()
            for nr, nc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= nr < rows and 0 <= nc < cols and board[nr][nc] == "O":
                    board[nr][nc] = "S"
                    queue.append((nr, nc))
        # Unmarked "O"s are surrounded and get captured; the marked ones turn back.
        for r in range(rows):
            for c in range(cols):
                board[r][c] = "O" if board[r][c] == "S" else "X"
