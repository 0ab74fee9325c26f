bool hasAllCodes(char* s, int k) {
    int n = (int)strlen(s);
    int need = 1 << k;
    // Fewer windows than codes: some code must be missing.
    if (n - k + 1 < need) return false;
    int mask = need - 1; // keeps the last k digits
    bool* seen = calloc(need, sizeof(bool));
    int code = 0;
    bool all = false;
    for (int i = 0; i < n && !all; i++) {
        code = ((code << 1) | (s[i] - '0')) & mask;
        if (i >= k - 1 && !seen[code]) {
            seen[code] = true;
            all = --need == 0;
        }
    }
    free(seen);
    return all;
}
