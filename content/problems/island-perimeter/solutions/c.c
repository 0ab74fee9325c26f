int islandPerimeter(int** grid, int gridSize, int* gridColSize) {
    int perimeter = 0;
    for (int r = 0; r < gridSize; r++) {
        for (int c = 0; c < gridColSize[r]; c++) {
            if (grid[r][c] != 1) continue;
            perimeter += 4;
            /* Each border is seen once, from the square below it or to its right. */
            if (r > 0 && grid[r - 1][c] == 1) perimeter -= 2;
            if (c > 0 && grid[r][c - 1] == 1) perimeter -= 2;
        }
    }
    return perimeter;
}
