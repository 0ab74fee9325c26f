void solve(char** board, int boardSize, int* boardColSize) {
    int rows = boardSize, cols = boardColSize[0];
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    /* Squares are stored as r * cols + c; each is marked before it is pushed, so it is pushed at most once. */
    int* stack = malloc((size_t)rows * cols * sizeof(int));
    int top = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            bool onBorder = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
            if (onBorder && board[r][c] == 'O') {
                board[r][c] = 'S'; /* safe: connected to the border */
                stack[top++] = r * cols + c;
            }
        }
    }
    while (top > 0) {
        int cell = stack[--top];
        int y = cell / cols, x = cell % cols;
        for (int k = 0; k < 4; k++) {
            int ny = y + dr[k], nx = x + dc[k];
            if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && board[ny][nx] == 'O') {
                board[ny][nx] = 'S';
                stack[top++] = ny * cols + nx;
            }
        }
    }
    free(stack);
    /* Any 'O' left was never reached from the border, so it is captured. */
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) board[r][c] = board[r][c] == 'S' ? 'O' : 'X';
    }
}
