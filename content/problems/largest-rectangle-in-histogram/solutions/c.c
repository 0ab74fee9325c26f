int largestRectangleArea(int* heights, int heightsSize) {
    int n = heightsSize;
    int best = 0;
    int* stack = malloc(sizeof(int) * (n + 1)); // indices of bars rising from bottom to top
    int size = 0;
    for (int i = 0; i <= n; i++) {
        int h = i < n ? heights[i] : 0; // a final bar of height 0 pops every bar left
        while (size > 0 && heights[stack[size - 1]] >= h) {
            int height = heights[stack[--size]];
            // Bar i is its nearest lower bar on the right, the new top its nearest on the left.
            int left = size > 0 ? stack[size - 1] : -1;
            int area = height * (i - left - 1); // at most 10^4 * 10^5, which fits in an int
            if (area > best) best = area;
        }
        stack[size++] = i;
    }
    free(stack);
    return best;
}
