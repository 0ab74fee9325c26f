void wallsAndGates(int** rooms, int roomsSize, int* roomsColSize) {
    const int EMPTY = INT_MAX;
    int rows = roomsSize, cols = roomsColSize[0];
    /* Squares are stored as r * cols + c; each enters the queue at most once. */
    int* queue = malloc((size_t)rows * cols * sizeof(int));
    int head = 0, tail = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            if (rooms[r][c] == 0) queue[tail++] = r * cols + c;
        }
    }
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    while (head < tail) {
        int r = queue[head] / cols, c = queue[head] % cols;
        head++;
        for (int k = 0; k < 4; k++) {
            int nr = r + dr[k], nc = c + dc[k];
            /* Only untouched rooms: a room's first number comes from its nearest gate. */
            if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && rooms[nr][nc] == EMPTY) {
                rooms[nr][nc] = rooms[r][c] + 1;
                queue[tail++] = nr * cols + nc;
            }
        }
    }
    free(queue);
}
