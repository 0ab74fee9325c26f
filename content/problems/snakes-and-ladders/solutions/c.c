int snakesAndLadders(int** board, int boardSize, int* boardColSize) {
    int n = boardSize, last = n * n;
    /* jump[s] is the cell of square s: rows read from the bottom, every second one right to left. */
    int* jump = malloc((last + 1) * sizeof(int));
    int s = 1;
    for (int i = 0; i < n; i++) {
        int* row = board[n - 1 - i];
        for (int j = 0; j < n; j++) jump[s++] = row[i % 2 == 0 ? j : n - 1 - j];
    }
    int* moves = malloc((last + 1) * sizeof(int));
    for (int k = 0; k <= last; k++) moves[k] = -1;
    int* queue = malloc((last + 1) * sizeof(int));
    int head = 0, tail = 0, answer = -1;
    moves[1] = 0;
    queue[tail++] = 1;
    while (head < tail) {
        int cur = queue[head++];
        if (cur == last) {
            answer = moves[cur];
            break;
        }
        for (int t = cur + 1; t <= cur + 6 && t <= last; t++) {
            /* One jump at most: the move ends where the snake or ladder on t leads. */
            int dest = jump[t] != -1 ? jump[t] : t;
            if (moves[dest] == -1) {
                moves[dest] = moves[cur] + 1;
                queue[tail++] = dest;
            }
        }
    }
    free(jump);
    free(moves);
    free(queue);
    return answer;
}
