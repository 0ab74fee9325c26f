int longestPalindromeSubseq(char* s) {
    int n = strlen(s);
    int* below = calloc(n, sizeof(int)); /* answers for ranges starting at i + 1 */
    int* current = calloc(n, sizeof(int));
    for (int i = n - 1; i >= 0; i--) {
        current[i] = 1; /* a single letter */
        for (int j = i + 1; j < n; j++) {
            if (s[i] == s[j]) {
                current[j] = below[j - 1] + 2; /* equal ends wrap the best palindrome inside */
            } else {
                current[j] = below[j] > current[j - 1] ? below[j] : current[j - 1]; /* drop one end */
            }
        }
        int* t = below; below = current; current = t;
    }
    int answer = below[n - 1];
    free(below);
    free(current);
    return answer;
}
