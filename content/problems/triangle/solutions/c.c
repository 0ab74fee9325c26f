int minimumTotal(int** triangle, int triangleSize, int* triangleColSize) {
    (void)triangleColSize; /* row i always holds i + 1 pegs */
    int* below = malloc(sizeof(int) * triangleSize); /* best score from peg j of the row underneath */
    memcpy(below, triangle[triangleSize - 1], sizeof(int) * triangleSize);
    for (int i = triangleSize - 2; i >= 0; i--) {
        for (int j = 0; j <= i; j++) {
            int cheaper = below[j] < below[j + 1] ? below[j] : below[j + 1];
            below[j] = triangle[i][j] + cheaper;
        }
    }
    int answer = below[0];
    free(below);
    return answer;
}
