// Lists every placement of n non-attacking queens as boards of n strings. place fills rows top to
// bottom, using bitmasks of taken columns and diagonals, and stores each row's column in queenCol.
// When all columns are taken, record builds a freshly allocated board from queenCol and appends it
// to boards, doubling capacity as needed. Every board, row and the column-size array are heap
// allocations returned to the caller.
typedef struct {
    int n, full;
    int queenCol[9]; // the board is at most 9 x 9
    char*** boards;
    int count, capacity;
} Search;

static void record(Search* s) {
    if (s->count == s->capacity) {
        s->capacity *= 2;
        s->boards = realloc(s->boards, s->capacity * sizeof(char**));
    }
    char** board = malloc(s->n * sizeof(char*));
    for (int r = 0; r < s->n; r++) {
        board[r] = malloc(s->n + 1);
        memset(board[r], '.', s->n);
        board[r][s->queenCol[r]] = 'Q';
        board[r][s->n] = '\0';
    }
    s->boards[s->count++] = board;
}

static void place(Search* s, int row, int cols, int downRight, int downLeft) {
    if (cols == s->full) {
        record(s);
        return;
    }
    int freeCols = s->full & ~(cols | downRight | downLeft);
    while (freeCols) {
        int bit = freeCols & -freeCols; // the lowest free column
        freeCols ^= bit;
        // The bit's index is the column, e.g. bit 8 gives column 3.
        s->queenCol[row] = __builtin_ctz(bit);
        // Diagonal attacks move one column further with every row.
        place(s, row + 1, cols | bit, ((downRight | bit) << 1) & s->full, (downLeft | bit) >> 1);
    }
}

char*** solveNQueens(int n, int* returnSize, int** returnColumnSizes) {
    Search s = {.n = n, .full = (1 << n) - 1, .count = 0, .capacity = 16};
    s.boards = malloc(s.capacity * sizeof(char**));
    place(&s, 0, 0, 0, 0);
    *returnSize = s.count;
    *returnColumnSizes = malloc((s.count > 0 ? s.count : 1) * sizeof(int));
    for (int i = 0; i < s.count; i++) (*returnColumnSizes)[i] = n;
    return s.boards;
}
