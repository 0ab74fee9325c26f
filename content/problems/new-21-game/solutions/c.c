double new21Game(int n, int k, int maxPts) {
    if (k == 0 || n >= k - 1 + maxPts) return 1.0; /* the score can never pass n */
    double* chance = calloc(n + 1, sizeof(double)); /* chance[x]: the score ever equals x */
    chance[0] = 1.0;
    double window = 1.0; /* total chance of the rolling scores within one roll of x */
    double answer = 0.0;
    for (int x = 1; x <= n; x++) {
        chance[x] = window / maxPts;
        if (x < k) window += chance[x]; /* she rolls again from x */
        else answer += chance[x];       /* she stops at x, within n */
        if (x - maxPts >= 0 && x - maxPts < k) window -= chance[x - maxPts]; /* out of reach of x + 1 */
    }
    free(chance);
    return answer;
}
