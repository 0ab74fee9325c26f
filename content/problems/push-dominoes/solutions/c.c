char* pushDominoes(char* dominoes) {
    int n = (int) strlen(dominoes);
    char* result = malloc(n + 1);
    // Positions -1 and n act as a virtual L before the line and R after it: they push nothing into it.
    int left = -1;
    char a = 'L';
    for (int right = 0; right <= n; right++) {
        char b = right == n ? 'R' : dominoes[right];
        if (b == '.') continue;
        int gap = right - left - 1; // standing dominoes strictly between the two pushes
        char* out = result + left + 1;
        if (a == b) {
            memset(out, a, gap); // both ends fall the same way
        } else if (a == 'L') {
            memset(out, '.', gap); // L ... R: both ends fall away
        } else {
            // R ... L: the halves fall towards the middle; an odd middle domino stays up.
            memset(out, 'R', gap / 2);
            memset(out + gap / 2, '.', gap % 2);
            memset(out + gap / 2 + gap % 2, 'L', gap / 2);
        }
        if (right < n) result[right] = b;
        left = right;
        a = b;
    }
    result[n] = '\0';
    return result;
}
