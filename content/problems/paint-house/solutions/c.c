static int lower(int a, int b) { return a < b ? a : b; }

int minCost(int** costs, int costsSize, int* costsColSize) {
    (void)costsColSize; /* always three colours */
    int red = 0, green = 0, blue = 0; /* cheapest painting so far ending in each colour */
    for (int i = 0; i < costsSize; i++) {
        int newRed = costs[i][0] + lower(green, blue);
        int newGreen = costs[i][1] + lower(red, blue);
        int newBlue = costs[i][2] + lower(red, green);
        red = newRed;
        green = newGreen;
        blue = newBlue;
    }
    return lower(red, lower(green, blue));
}
