char* longestPalindrome(char* s) {
    int n = strlen(s), bestStart = 0, bestLen = 1;
    for (int c = 0; c < n; c++) {
        /* odd length centred on s[c], then even length centred on the gap after it */
        for (int gap = 0; gap <= 1; gap++) {
            int left = c, right = c + gap;
            while (left >= 0 && right < n && s[left] == s[right]) {
                left--;
                right++;
            }
            if (right - left - 1 > bestLen) { /* the palindrome is s[left + 1 .. right - 1] */
                bestStart = left + 1;
                bestLen = right - left - 1;
            }
        }
    }
    char* result = malloc(bestLen + 1);
    memcpy(result, s + bestStart, bestLen);
    result[bestLen] = '\0';
    return result;
}
