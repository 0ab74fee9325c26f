static bool trace(char** board, int rows, int cols, const char* word, int len, int r, int c, int i) {
    if (i == len) return true;
    if (r < 0 || r >= rows || c < 0 || c >= cols || board[r][c] != word[i]) return false;
    board[r][c] = '#'; // on the path: matches no letter
    bool found = trace(board, rows, cols, word, len, r + 1, c, i + 1) ||
                 trace(board, rows, cols, word, len, r - 1, c, i + 1) ||
                 trace(board, rows, cols, word, len, r, c + 1, i + 1) ||
                 trace(board, rows, cols, word, len, r, c - 1, i + 1);
    board[r][c] = word[i]; // put the letter back
    return found;
}

bool exist(char** board, int boardSize, int* boardColSize, char* word) {
    int rows = boardSize, cols = boardColSize[0];
    int len = strlen(word);
    if (len > rows * cols) return false;

    int have[128] = {0}, need[128] = {0};
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) have[(unsigned char)board[r][c]]++;
    for (int k = 0; k < len; k++) {
        unsigned char ch = word[k];
        if (++need[ch] > have[ch]) return false; // needed more often than the board has it
    }

    // start from the rarer end (on a copy: the caller's word stays as it is)
    char* target = malloc(len + 1);
    memcpy(target, word, len + 1);
    if (have[(unsigned char)target[0]] > have[(unsigned char)target[len - 1]]) {
        for (int lo = 0, hi = len - 1; lo < hi; lo++, hi--) {
            char t = target[lo];
            target[lo] = target[hi];
            target[hi] = t;
        }
    }

    bool found = false;
    for (int r = 0; r < rows && !found; r++)
        for (int c = 0; c < cols && !found; c++) found = trace(board, rows, cols, target, len, r, c, 0);
    free(target);
    return found;
}
