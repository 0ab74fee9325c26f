/* Scans from the end. A player's best lead at i is the stones taken, one to three, minus the
   opponent's best lead on the rest, and three rolling values stand in for a full table. */
char* stoneGameIII(int* stoneValue, int stoneValueSize) {
    int n = stoneValueSize;
    int next1 = 0, next2 = 0, next3 = 0; /* leads on the suffixes starting at i + 1, i + 2, i + 3 */
    for (int i = n - 1; i >= 0; i--) {
        int taken = stoneValue[i];
        int best = taken - next1;
        if (i + 1 < n) {
            taken += stoneValue[i + 1];
            if (taken - next2 > best) best = taken - next2;
        }
        if (i + 2 < n) {
            taken += stoneValue[i + 2];
            if (taken - next3 > best) best = taken - next3;
        }
        next3 = next2;
        next2 = next1;
        next1 = best;
    }
    return next1 > 0 ? "Alice" : next1 < 0 ? "Bob" : "Tie";
}
