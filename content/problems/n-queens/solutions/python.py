class Solution:
    def solveNQueens(self, n: int) -> List[List[str]]:
        boards = []
        columns = []  # columns[r] is the column of the queen in row r
        used_cols, used_diag, used_anti = set(), set(), set()

        def place(row: int) -> None:
            if row == n:
                boards.append(["." * c + "Q" + "." * (n - c - 1) for c in columns])
                return
            for col in range(n):
                # Squares on one diagonal share row - col; on one anti-diagonal, row + col.
                if col in used_cols or row - col in used_diag or row + col in used_anti:
                    continue
                used_cols.add(col); used_diag.add(row - col); used_anti.add(row + col)
                columns.append(col)
                place(row + 1)
                columns.pop()
                used_cols.remove(col); used_diag.remove(row - col); used_anti.remove(row + col)

        place(0)
        return boards
