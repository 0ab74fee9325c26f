// Finds the longest string that repeats into both inputs: if str1 + str2 matches str2 + str1, the
// first gcd(m, n) letters of str1 work; otherwise the result is a fresh empty string.
static size_t gcd(size_t a, size_t b) {
    while (b != 0) {
        size_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

char* gcdOfStrings(char* str1, char* str2) {
    size_t m = strlen(str1), n = strlen(str2);
    // compare str1 + str2 with str2 + str1 position by position, without building either
    for (size_t i = 0; i < m + n; i++) {
        char left = i < m ? str1[i] : str2[i - m];
        char right = i < n ? str2[i] : str1[i - n];
        if (left != right) {
            char* empty = malloc(1);
            empty[0] = '\0';
            return empty;
        }
    }
    // Euclid on the lengths: 6 and 4 give 2.
    size_t g = gcd(m, n);
    char* piece = malloc(g + 1);
    memcpy(piece, str1, g);
    piece[g] = '\0';
    return piece;
}
