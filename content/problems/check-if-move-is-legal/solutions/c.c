bool checkMove(char** board, int boardSize, int* boardColSize, int rMove, int cMove, char* color) {
    char own = color[0];
    char opponent = own == 'W' ? 'B' : 'W';
    for (int dr = -1; dr <= 1; dr++) {
        for (int dc = -1; dc <= 1; dc++) {
            if (dr == 0 && dc == 0) continue;
            int r = rMove + dr, c = cMove + dc, stepped = 0;
            while (r >= 0 && r < 8 && c >= 0 && c < 8 && board[r][c] == opponent) {
                r += dr;
                c += dc;
                stepped++;
            }
            // The first square that is not the opponent's must be ours, after at least one of theirs.
            if (stepped > 0 && r >= 0 && r < 8 && c >= 0 && c < 8 && board[r][c] == own) return true;
        }
    }
    return false;
}
