char* minWindow(char* s, char* t) {
    int need[128] = {0};  // goes negative for surplus copies inside the window
    int missing = 0;      // letters of t the window does not cover yet
    for (const char* p = t; *p; p++) {
        need[(unsigned char)*p]++;
        missing++;
    }
    int n = strlen(s), bestStart = 0, bestLen = n + 1, left = 0;
    for (int right = 0; right < n; right++) {
        if (need[(unsigned char)s[right]]-- > 0) missing--;
        while (missing == 0) {
            if (right - left + 1 < bestLen) {
                bestStart = left;
                bestLen = right - left + 1;
            }
            if (++need[(unsigned char)s[left++]] > 0) missing++;  // that copy was needed
        }
    }
    if (bestLen > n) bestLen = 0;
    char* result = malloc(bestLen + 1);
    memcpy(result, s + bestStart, bestLen);
    result[bestLen] = '\0';
    return result;
}
