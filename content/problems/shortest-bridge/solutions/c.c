// Finds the fewest water squares that must be filled to join the two islands of the n x n grid,
// and it rewrites the caller's grid as it goes. A scan finds the first land square. A stack-based
// flood fill then marks that whole island 2 and places every one of its squares in frontier. After
// that, rings grow outward one round at a time. Each round marks unmarked water neighbours 2,
// collects them in next and swaps the two buffers. The answer is the round number in which a ring
// first touches a square still marked 1. For example, with one water square between the islands,
// the island touches nothing in round 0 and that water square touches land in round 1.
int shortestBridge(int** grid, int gridSize, int* gridColSize) {
    int n = gridSize;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Squares are stored as r * n + c. frontier holds the current ring, next the one being built.
    int* frontier = malloc(n * n * sizeof(int));
    int* next = malloc(n * n * sizeof(int));
    int* stack = malloc(n * n * sizeof(int));
    int frontierSize = 0, top = 0;
    for (int i = 0; i < n * n && top == 0; i++) {
        if (grid[i / n][i % n] == 1) {
            grid[i / n][i % n] = 2;
            stack[top++] = i;
        }
    }
    while (top > 0) { // flood-fill the first island, marking it 2
        int cell = stack[--top];
        frontier[frontierSize++] = cell;
        for (int k = 0; k < 4; k++) {
            int nr = cell / n + steps[k][0], nc = cell % n + steps[k][1];
            if (nr >= 0 && nr < n && nc >= 0 && nc < n && grid[nr][nc] == 1) {
                grid[nr][nc] = 2;
                stack[top++] = nr * n + nc;
            }
        }
    }
    int answer = -1;
    for (int filled = 0; answer < 0 && frontierSize > 0; filled++) {
        int nextSize = 0;
        for (int i = 0; i < frontierSize && answer < 0; i++) {
            for (int k = 0; k < 4; k++) {
                int nr = frontier[i] / n + steps[k][0], nc = frontier[i] % n + steps[k][1];
                if (nr < 0 || nr >= n || nc < 0 || nc >= n) continue;
                if (grid[nr][nc] == 1) { // touched the second island
                    answer = filled;
                    break;
                }
                if (grid[nr][nc] == 0) {
                    grid[nr][nc] = 2;
                    next[nextSize++] = nr * n + nc;
                }
            }
        }
        int* swap = frontier;
        frontier = next;
        next = swap;
        frontierSize = nextSize;
    }
    free(frontier);
    free(next);
    free(stack);
    return answer;
}
