/* Counts the longest common subsequence with two rows swapped after each letter of text1, so
   previous[j] holds the answer for the text1 letters read so far against text2's first j letters.
   Index 0 of both rows stays 0 throughout. */
int longestCommonSubsequence(char* text1, char* text2) {
    int m = strlen(text1), n = strlen(text2);
    if (n > m) { /* rows span the shorter string */
        char* t = text1; text1 = text2; text2 = t;
        int k = m; m = n; n = k;
    }
    int* previous = calloc(n + 1, sizeof(int));
    int* current = calloc(n + 1, sizeof(int));
    for (int i = 0; i < m; i++) {
        for (int j = 1; j <= n; j++) {
            if (text1[i] == text2[j - 1]) {
                current[j] = previous[j - 1] + 1; /* extend the answer without both letters */
            } else {
                current[j] = previous[j] > current[j - 1] ? previous[j] : current[j - 1];
            }
        }
        int* t = previous; previous = current; current = t;
    }
    int answer = previous[n];
    free(previous);
    free(current);
    return answer;
}
