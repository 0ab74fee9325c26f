class Solution:
    def totalNQueens(self, n: int) -> int:
        full = (1 << n) - 1

        def count(cols: int, diag: int, anti: int) -> int:
            # Bit masks of the squares in the current row that earlier queens attack,
            # by column, by diagonal and by anti-diagonal.
            if cols == full:
                return 1
            total = 0
            free = full & ~(cols | diag | anti)
            while free:
                bit = free & -free  # the lowest free square
                free ^= bit
                # Diagonal attacks move one column further with every row.
                total += count(cols | bit, ((diag | bit) << 1) & full, (anti | bit) >> 1)
            return total

        return count(0, 0, 0)
