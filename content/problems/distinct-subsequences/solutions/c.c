int numDistinct(char* s, char* t) {
    int n = strlen(t);
    if (n > (int)strlen(s)) return 0;
    // ways[j]: ways to spell t[0..j) with the letters of s read so far. Unsigned wraps for
    // counts that never reach the answer; the answer itself fits, so it comes out exact.
    unsigned* ways = calloc(n + 1, sizeof(unsigned));
    ways[0] = 1;
    for (const char* c = s; *c; c++) {
        // downwards, so ways[j - 1] does not yet include this letter
        for (int j = n; j >= 1; j--) {
            if (t[j - 1] == *c) ways[j] += ways[j - 1];
        }
    }
    int answer = (int)ways[n];
    free(ways);
    return answer;
}
