int* findAnagrams(char* s, char* p, int* returnSize) {
    int n = (int) strlen(s), m = (int) strlen(p);
    *returnSize = 0;
    int* found = malloc(sizeof(int) * (m <= n ? n - m + 1 : 1));
    if (m > n) return found;

    int need[26] = {0}, window[26] = {0};
    for (int i = 0; i < m; i++) {
        need[p[i] - 'a']++;
        window[s[i] - 'a']++;
    }
    int matched = 0; // letters whose counts agree; the window is an anagram when all 26 do
    for (int c = 0; c < 26; c++) matched += window[c] == need[c];
    if (matched == 26) found[(*returnSize)++] = 0;

    for (int i = m; i < n; i++) {
        // The letter s[i] enters on the right, the letter s[i - m] leaves on the left.
        int moves[2][2] = {{s[i] - 'a', 1}, {s[i - m] - 'a', -1}};
        for (int k = 0; k < 2; k++) {
            int c = moves[k][0];
            if (window[c] == need[c]) matched--;
            window[c] += moves[k][1];
            if (window[c] == need[c]) matched++;
        }
        if (matched == 26) found[(*returnSize)++] = i - m + 1;
    }
    return found;
}
