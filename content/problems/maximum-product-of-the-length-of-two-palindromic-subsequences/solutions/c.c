// Longest palindromic subsequence of t[0..m-1]: dp[i][j] covers t[i..j], built from shorter stretches.
static int longestPalindrome(const char* t, int m) {
    int dp[12][12] = {{0}}; // the string has at most 12 letters
    for (int i = m - 1; i >= 0; i--) {
        dp[i][i] = 1;
        for (int j = i + 1; j < m; j++) {
            if (t[i] == t[j]) {
                dp[i][j] = dp[i + 1][j - 1] + 2; // both ends wrap the middle
            } else {
                dp[i][j] = dp[i + 1][j] > dp[i][j - 1] ? dp[i + 1][j] : dp[i][j - 1];
            }
        }
    }
    return dp[0][m - 1];
}

int maxProduct(char* s) {
    int n = (int) strlen(s);
    int best = 0;
    for (int mask = 1; mask < (1 << n) - 1; mask++) { // the full mask leaves nothing for the second friend
        char picked[12], rest[12];
        int p = 0, r = 0;
        for (int i = 0; i < n; i++) {
            if (mask >> i & 1) picked[p++] = s[i];
            else rest[r++] = s[i];
        }
        bool palindrome = true;
        for (int i = 0, j = p - 1; i < j && palindrome; i++, j--) palindrome = picked[i] == picked[j];
        if (palindrome) {
            int product = p * longestPalindrome(rest, r);
            if (product > best) best = product;
        }
    }
    return best;
}
