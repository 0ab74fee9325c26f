// Decides whether s3 interleaves s1 and s2 with one rolling row, where ok[j] is true when i
// letters of s1 and j of s2 can form s3's first i + j.
bool isInterleave(char* s1, char* s2, char* s3) {
    int m = strlen(s1), n = strlen(s2);
    if (m + n != (int)strlen(s3)) return false;
    bool* ok = calloc(n + 1, sizeof(bool));
    for (int i = 0; i <= m; i++) {
        for (int j = 0; j <= n; j++) {
            if (i == 0 && j == 0) {
                ok[0] = true;
                continue;
            }
            char c = s3[i + j - 1];
            // ok[j] still holds row i - 1; ok[j - 1] is already row i
            ok[j] = (i > 0 && ok[j] && s1[i - 1] == c) || (j > 0 && ok[j - 1] && s2[j - 1] == c);
        }
    }
    bool result = ok[n];
    free(ok);
    return result;
}
