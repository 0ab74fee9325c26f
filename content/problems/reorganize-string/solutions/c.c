char* reorganizeString(char* s) {
    int n = strlen(s);
    int count[26] = {0};
    for (int i = 0; i < n; i++) count[s[i] - 'a']++;
    int most = 0;
    for (int c = 1; c < 26; c++)
        if (count[c] > count[most]) most = c;
    char* row = malloc(n + 1);
    if (count[most] > (n + 1) / 2) {
        row[0] = '\0';
        return row;
    }
    int pos = 0;
    // The most frequent letter first (step 0), so it never crosses from the even to the odd positions.
    for (int step = 0; step <= 26; step++) {
        int c = step == 0 ? most : step - 1;
        if (step > 0 && c == most) continue;
        for (int k = 0; k < count[c]; k++) {
            if (pos >= n) pos = 1;
            row[pos] = 'a' + c;
            pos += 2;
        }
    }
    row[n] = '\0';
    return row;
}
