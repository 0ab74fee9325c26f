int guess(int num); // supplied by the game

int guessNumber(int n) {
    int lo = 1, hi = n;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2; // lo + hi could pass INT_MAX
        int answer = guess(mid);
        if (answer == 0) return mid;
        if (answer == 1) lo = mid + 1; // the secret is higher than mid
        else hi = mid - 1;             // the secret is lower than mid
    }
    return -1; // not reached: the secret stays in [lo, hi]
}
