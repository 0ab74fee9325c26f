long long gridGame(int** grid, int gridSize, int* gridColSize) {
    (void) gridSize; // always two rows
    int n = gridColSize[0];
    long long topRight = 0; // top row right of the turn column; a row can pass 2^31, so 64 bits
    for (int c = 0; c < n; c++) topRight += grid[0][c];
    long long bottomLeft = 0; // bottom row left of the turn column
    long long answer = LLONG_MAX;
    for (int c = 0; c < n; c++) {
        topRight -= grid[0][c];
        // The second robot can take only one of the two pieces, and takes the larger.
        long long second = topRight > bottomLeft ? topRight : bottomLeft;
        if (second < answer) answer = second;
        bottomLeft += grid[1][c];
    }
    return answer;
}
