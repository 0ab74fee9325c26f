int minCostClimbingStairs(int* cost, int costSize) {
    int next1 = 0, next2 = 0; /* cheapest toll from positions i + 1 and i + 2 to the platform */
    for (int i = costSize - 1; i >= 0; i--) {
        int here = cost[i] + (next1 < next2 ? next1 : next2);
        next2 = next1;
        next1 = here;
    }
    return next1 < next2 ? next1 : next2; /* begin on step 0 or on step 1 */
}
