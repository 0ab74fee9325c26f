/* Rotates the square matrix a quarter turn clockwise in place, one ring at a time from the outside
   inward. Each k moves four cells in one cycle, saving only the top value. */
void rotate(int** matrix, int matrixSize, int* matrixColSize) {
    int n = matrixSize;
    (void)matrixColSize;
    for (int layer = 0; layer < n / 2; layer++) {
        int last = n - 1 - layer;
        for (int k = 0; k < last - layer; k++) {
            int top = matrix[layer][layer + k];
            matrix[layer][layer + k] = matrix[last - k][layer]; /* left -> top */
            matrix[last - k][layer] = matrix[last][last - k];   /* bottom -> left */
            matrix[last][last - k] = matrix[layer + k][last];   /* right -> bottom */
            matrix[layer + k][last] = top;                      /* top -> right */
        }
    }
}
