int climbStairs(int n) {
    int before = 1, current = 1; /* ways to reach steps i - 1 and i, starting at i = 1 */
    for (int i = 2; i <= n; i++) {
        int next = before + current;
        before = current;
        current = next;
    }
    return current;
}
