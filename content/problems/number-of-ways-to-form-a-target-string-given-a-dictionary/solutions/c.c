int numWays(char** words, int wordsSize, char* target) {
    const long long MOD = 1000000007LL;
    int columns = (int)strlen(words[0]), t = (int)strlen(target);
    // count[c * 26 + x]: strips with letter x in column c (at most 1000, fits int)
    int* count = calloc((size_t)columns * 26, sizeof(int));
    for (int w = 0; w < wordsSize; w++) {
        for (int c = 0; c < columns; c++) count[c * 26 + (words[w][c] - 'a')]++;
    }

    // ways[i]: ways to spell the first i letters from the columns seen so far
    long long* ways = calloc((size_t)t + 1, sizeof(long long));
    ways[0] = 1;
    for (int c = 0; c < columns; c++) {
        int top = c + 1 < t ? c + 1 : t;
        // downwards, so ways[i - 1] still excludes column c
        for (int i = top; i >= 1; i--) {
            ways[i] = (ways[i] + ways[i - 1] * count[c * 26 + (target[i - 1] - 'a')]) % MOD;
        }
    }
    int answer = (int)ways[t];
    free(count);
    free(ways);
    return answer;
}
