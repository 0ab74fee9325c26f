class Solution:
    def checkMove(self, board: List[List[str]], rMove: int, cMove: int, color: str) -> bool:
        opponent = "B" if color == "W" else "W"
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if dr == 0 and dc == 0:
                    continue
                # Walk over the opponent's pieces; the line is good if one of ours follows at least one of them.
                r, c, between = rMove + dr, cMove + dc, 0
                while 0 <= r < 8 and 0 <= c < 8 and board[r][c] == opponent:
                    r, c, between = r + dr, c + dc, between + 1
                if between > 0 and 0 <= r < 8 and 0 <= c < 8 and board[r][c] == color:
                    return True
        return False
