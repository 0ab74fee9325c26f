class Solution:
    def exist(self, board: List[List[str]], word: str) -> bool:
        rows, cols = len(board), len(board[0])

        def trace(r: int, c: int, i: int) -> bool:
            if i == len(word):
                return True
            if not (0 <= r < rows and 0 <= c < cols) or board[r][c] != word[i]:
                return False
            board[r][c] = "#"  # mark the cell as used on the current path
            found = (trace(r + 1, c, i + 1) or trace(r - 1, c, i + 1)
                     or trace(r, c + 1, i + 1) or trace(r, c - 1, i + 1))
            board[r][c] = word[i]  # free it again for other paths
            return found

        return any(trace(r, c, 0) for r in range(rows) for c in range(cols))
